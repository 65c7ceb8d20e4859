#!/usr/bin/env python3
"""The kill walk: a scripted session on the shipped executable, killed with SIGKILL at each of its
file renames and syncs and at random moments, each kill followed by a start on what it left.

The session (kill_session.py) is a returning player's: the day's reward claimed on its calendar,
a gem pack bought from the store stand-in, two pizzas merged and an order served on the board,
the area's first task paid with a Leaf and its decor placed. It is replayed headless under
strace, which kills it at the Nth rename, renameat, renameat2, fsync, fdatasync or syncfs (every
N up to the number a whole session makes, counted first), or it is killed after a random delay;
each run has a data folder of its own, under one temporary folder that goes at the end.

After each kill the game starts again headless on the same folder and must
- start: exit 0, reach the map or the board, log no "Failed to deserialize", set no file aside;
- grant the purchase at most once ("double grant"): the gems are the pack's at most once, the
  store's books and the owed record agree (nothing the store still holds is granted, nothing
  granted stays owed), and never for money the store did not take ("unpaid grant");
- lose no purchase: money the store took (its books written with the order, as strace saw, or
  holding it after the kill) is granted by the end of that start. Where the start still owes
  it, the shop is opened on a further start found tap by tap: a pack paid only then is a
  "late grant", one paid twice then a "double grant", one never paid a "lost purchase";
- leave no action half saved: the day's reward claimed on its calendar ⇔ its energy paid, the
  order served ⇔ its pizzas gone and its Leaf paid, the area's task done ⇔ its decor placed ⇔
  its Leaf paid, a merge ⇔ two pizzas become one (all compared field by field in the files).

Usage: kill_walk_test.py EXECUTABLE [--random N] [--jobs N] [--seed S] [--at CALL:N]
  --random N  random-moment kills besides the ones at each call (default 24)
  --jobs N    runs side by side (default: the cores, at most 8)
  --seed S    the random moments' seed (printed by every run)
  --at CALL:N only the kill at the Nth call of that name, its files' fields printed
Prints each fault found and a summary line; exits 1 on any fault, 2 when it cannot run (no
strace, or the session no longer plays through).
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kill_session import (FPS, LEAF_BEFORE, ORDER_PIZZAS, SessionError, find_session, find_shop_visit,  # noqa: E402
                          game_command, prepare_folder)

CALLS = ("rename", "renameat", "renameat2", "fsync", "fdatasync", "syncfs")
# The frames of the start after a kill: time enough for the store to hand over what it holds,
# and for the advertising SDK's own thread, which answers in real time while the virtual clock
# races ahead (a start given ten seconds sometimes still shows its loading screen).
RESTART_FRAMES = 200 * FPS
PACK = "mz.gems.small"
PACK_GEMS = 50
PIZZAS = 20
# The owed record's states that still owe the grant (Pending, Confirmed).
OWED_OPEN = (0, 1)
# What a kill may leave wrong, as the summary counts it (the kills that left each).
KINDS = ("double grant", "unpaid grant", "lost purchase", "late grant", "mixed", "failed start")


def read_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def record(data, name):
    return read_json(os.path.join(data, "GameData", name + ".json")) or {}


def snapshot(data):
    """The fields the checks compare, read from a data folder and the store's books beside it."""
    reward = record(data, "RewardDataManager").get("sync", {})
    currency = reward.get("Currency", {})
    daily = record(data, "DailyRewardDataManager")
    play = record(data, "CoreGamePlayDataManager")
    board = [json.loads(c["data"]).get("itemId") for c in (play.get("boardData") or {}).values()
             if isinstance(c, dict) and c.get("data")]
    session_orders = play.get("welcomeBackSessionOrderData") or {}
    tasks = record(data, "TaskManager")
    t1 = next((t.get("taskState") for t in tasks.get("runningTasks", []) if t.get("taskId") == "T1"), None)
    area = record(data, "GameAreaDataManager")
    ledger = read_json(data + ".store/ledger.json") or {}
    return {
        "gems": currency.get("Gem"), "coins": currency.get("Coin"), "leaf": currency.get("Leaf"),
        "energy": reward.get("EnergySystemEnergy", {}).get("Energy"),
        "claimDate": daily.get("lastClaimDate"), "claimedDay": daily.get("lastClaimedDay"),
        "pizzas1": board.count("1_Pizza"), "pizzas2": board.count("2_Pizza"),
        "served": session_orders.get("orderServed"),
        "t1": t1, "tasksDone": tasks.get("completedTaskCount"),
        "decor": "T1" in ((area.get("currentAreaPlayerData") or {}).get("completedTaskIds") or []),
        "purchases": record(data, "VersionDataManager").get("totalIapPurchaseNumber"),
        "owed": [(g.get("productId"), g.get("state")) for g in record(data, "IAPOwedGrantDataManager").get("owedGrants", [])],
        "storePending": [o.get("productId") for o in ledger.get("pending", [])],
    }


def day_reward_energy(data):
    """The energy of the calendar's next day, as the record before the session lists it."""
    daily = record(data, "DailyRewardDataManager")
    day = daily["dailyRewardDayDatas"][daily["lastClaimedDay"] % len(daily["dailyRewardDayDatas"])]
    return sum(r["quantity"] for r in day["rewardPlayerDatas"] if r["rewardId"] == "Energy")


def action_faults(before, after, energy):
    """What the files after a kill and a start say was left half saved, as (kind, why) pairs:
    the records of each action against each other."""
    found = []
    granted = (after["gems"] - before["gems"]) // PACK_GEMS
    if after["purchases"] - before["purchases"] != max(granted, 0):
        found.append(("mixed", f"purchase count {after['purchases']} beside {granted} packs granted"))
    # The day's reward: the calendar's claim and its energy together.
    claimed = after["claimDate"] != before["claimDate"]
    if claimed != (after["claimedDay"] != before["claimedDay"]):
        found.append(("mixed", f"the calendar's date and day disagree: {after['claimDate']}, day {after['claimedDay']}"))
    if after["energy"] != before["energy"] + (energy if claimed else 0):
        found.append(("mixed", f"day's reward {'claimed' if claimed else 'open'} but energy {after['energy']}"))
    # The board: a merge makes one pizza of two, the order takes its three.
    served = after["served"] - before["served"]
    if served not in (0, 1) or after["pizzas1"] + 2 * after["pizzas2"] + ORDER_PIZZAS * served != PIZZAS:
        found.append(("mixed", f"board {after['pizzas1']} + 2 x {after['pizzas2']} pizzas with {served} orders served"))
    # The area's task: done, its decor and its count together; its Leaf paid once it runs.
    done = after["t1"] == 2
    if done != after["decor"] or done != (after["tasksDone"] == before["tasksDone"] + 1):
        found.append(("mixed", f"task state {after['t1']}, decor placed {after['decor']}, count {after['tasksDone']}"))
    paid = after["t1"] in (1, 2)
    if after["leaf"] != LEAF_BEFORE + served - (1 if paid else 0):
        found.append(("mixed", f"Leaf {after['leaf']} with the order served {served} and the task state {after['t1']}"))
    if after["coins"] != before["coins"]:
        found.append(("mixed", f"coins {before['coins']} then {after['coins']}"))
    return found


def purchase_faults(before, after, money_taken, owed_paid_late):
    """The pack granted at most once, only for money the store took, and by the end of the start
    for money it took. owed_paid_late: the start's shop was opened to pay what it owed."""
    found = []
    granted, rest = divmod(after["gems"] - before["gems"], PACK_GEMS)
    if rest or granted not in (0, 1):
        found.append(("double grant", f"gems {before['gems']} then {after['gems']}"))
    if granted == 1 and PACK in after["storePending"]:
        found.append(("double grant", "granted while the store still holds the order: it hands it over again"))
    if granted == 1 and any(product == PACK and state in OWED_OPEN for product, state in after["owed"]):
        found.append(("double grant", "granted while the owed record still owes it: a later start pays it again"))
    if granted == 1 and not money_taken:
        found.append(("unpaid grant", "the pack granted for an order the store never took the money for"))
    if money_taken and granted == 0:
        owed = " (still owed)" if after["owed"] or after["storePending"] else ""
        found.append(("lost purchase", f"the store took the money; gems stay {after['gems']}{owed}"))
    if owed_paid_late and granted == 1:
        found.append(("late grant", "the owed pack was paid only when the shop opened, not at the start"))
    return found


def strace_command(trace, inject=None):
    command = ["strace", "-f", "-qq", "-o", trace, "-e", "trace=" + ",".join(CALLS)]
    if inject:
        command += ["-e", f"inject={inject[0]}:signal=KILL:when={inject[1]}"]
    return command


def traced_environment():
    """LeakSanitizer stops a sanitizer build that runs under ptrace: leaks are not looked for there."""
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    return env


def game_pid(tracer):
    try:
        with open(f"/proc/{tracer}/task/{tracer}/children", encoding="ascii") as f:
            children = f.read().split()
        return int(children[0]) if children else None
    except OSError:
        return None


def store_writes(trace):
    """The store's books written whole, as strace saw them complete."""
    with open(trace, encoding="utf-8", errors="replace") as f:
        # Whatever the temporary's name, the books are the rename's target; renameat2 has flags after it.
        return sum(1 for line in f if re.search(r'rename\w*\(.*/ledger\.json"(, \w+)?\) += 0$', line.rstrip()))


class Walk:
    def __init__(self, executable, scratch, session_input, frames, before, energy):
        self.executable = executable
        self.scratch = scratch
        self.input = session_input
        self.frames = frames
        self.before = before
        self.energy = energy
        self.verbose = False

    def game(self, data, frames, *extra):
        return game_command(self.executable, "--headless", "--frames", str(frames), "--data-dir", data, *extra)

    def session(self, prepared, data, trace, inject, delay):
        """The session on a fresh copy of prepared, killed at the call or after the delay;
        whether it was killed, and how long it ran."""
        shutil.rmtree(os.path.dirname(data) + "/data.store", ignore_errors=True)
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(prepared, data)
        started = time.monotonic()
        session = subprocess.Popen(strace_command(trace, inject) + self.game(data, self.frames, "--input", self.input),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True,
                                   env=traced_environment())
        if delay is not None:
            time.sleep(delay)
            pid = game_pid(session.pid)
            try:
                if pid:
                    os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass  # the session had ended already
        try:
            session.wait(timeout=120)
        except subprocess.TimeoutExpired:
            os.killpg(session.pid, signal.SIGKILL)
            session.wait()
            return None, 0
        with open(trace, encoding="utf-8", errors="replace") as f:
            return "killed by SIGKILL" in f.read(), time.monotonic() - started

    def one(self, prepared, kind, inject=None, delay=None):
        run = tempfile.mkdtemp(dir=self.scratch)
        try:
            data = os.path.join(run, "data")
            trace = os.path.join(run, "trace")
            killed, took = self.session(prepared, data, trace, inject, delay)
            # A random moment after the session's end (a loaded machine ran it quicker than the
            # sessions timed first, or the kill came first): drawn again within this one's length.
            draw = random.Random(delay)
            for _ in range(3):
                if killed is not False or delay is None:
                    break
                delay = draw.uniform(0, took)
                killed, took = self.session(prepared, data, trace, inject, delay)
            if killed is None:
                return kind, [("failed start", "the killed session never ended")]
            # The store took the money once its books were written with the order: strace saw the
            # write complete, or the kill came inside it after the file had been replaced.
            books = read_json(data + ".store/ledger.json") or {}
            money_taken = store_writes(trace) > 0 or bool(books.get("pending"))
            drawn = os.path.join(run, "drawn.json")
            start = subprocess.run(self.game(data, RESTART_FRAMES, "--drawn", drawn), capture_output=True, text=True,
                                   timeout=120)
            found = []
            if start.returncode != 0:
                found.append(("failed start", f"exit {start.returncode}: {start.stderr.strip()[:200]}"))
            frame = read_json(drawn) or {}
            names = {e.get("name") for e in frame.get("drawn", [])}
            if not ({"PlayButton", "GameplayBar"} & names):
                texts = sorted({e["text"] for e in frame.get("drawn", []) if e.get("text")})[:12]
                found.append(("failed start", f"neither the map nor the board is drawn; the texts drawn: {texts}"))
            with open(os.path.join(data, "merge-zelkin.log"), encoding="utf-8", errors="replace") as f:
                if "Failed to deserialize" in f.read():
                    found.append(("failed start", "the log says: Failed to deserialize"))
            aside = [os.path.relpath(os.path.join(d, n), run) for d, _, files in os.walk(run) for n in files
                     if ".corrupt" in n]
            if aside:
                found.append(("failed start", f"set aside: {aside}"))
            after = snapshot(data)
            if self.verbose:
                print(f"kill walk: after the start: {after}; the store took the money: {money_taken}")
            found += action_faults(self.before, after, self.energy)
            paid = purchase_faults(self.before, after, money_taken, owed_paid_late=False)
            if after["owed"] or after["storePending"]:
                # What the start still owes: the shop opened, where a pack is paid that nothing
                # paid before, tells a pack paid late from one paid twice or never.
                found += [f for f in paid if f[0] != "lost purchase"]
                found += self.shop_visit(run, data, money_taken, {f[0] for f in paid})
            else:
                found += paid
            return kind if killed else kind + " (not reached)", found
        finally:
            shutil.rmtree(run, ignore_errors=True)


def _shop_visit(self, run, data, money_taken, seen):
    at_start = snapshot(data)
    # The replay's taps are timed on the virtual clock; a start whose loading waits longer on
    # the advertising SDK's thread than the recording's did leaves the shop shut: found again.
    for _ in range(3):
        try:
            visit, frames = find_shop_visit(self.executable, data, run)
        except SessionError as error:
            return [("failed start", f"the shop does not open at the start: {error}")]
        visit_input = os.path.join(run, "shop.json")
        with open(visit_input, "w", encoding="utf-8") as f:
            json.dump(visit, f)
        drawn = os.path.join(run, "shop-drawn.json")
        subprocess.run(self.game(data, frames, "--input", visit_input, "--drawn", drawn), capture_output=True,
                       timeout=120)
        if any(e.get("name") == "ShopView" for e in (read_json(drawn) or {}).get("drawn", [])):
            break
    else:
        shown = sorted({e["name"] for e in (read_json(drawn) or {}).get("drawn", [])
                        if e["name"].endswith(("Popup", "PopUp", "View", "Offer"))})
        return [("failed start", f"the shop never opened in three starts after the kill; drawn: {shown}")]
    after = snapshot(data)
    if self.verbose:
        print(f"kill walk: after the shop opened: {after}")
    late = at_start["gems"] == self.before["gems"] and after["gems"] != at_start["gems"]
    return [(kind, why + " (once the shop opened)")
            for kind, why in purchase_faults(self.before, after, money_taken, owed_paid_late=late)
            if kind not in seen or kind == "lost purchase"]


Walk.shop_visit = _shop_visit


def count_calls(walk, prepared):
    """How many times a whole session makes each call, and how long it takes under strace."""
    run = tempfile.mkdtemp(dir=walk.scratch)
    try:
        data = os.path.join(run, "data")
        shutil.copytree(prepared, data)
        counts = os.path.join(run, "counts")
        started = time.monotonic()
        subprocess.run(["strace", "-f", "-c", "-o", counts, "-e", "trace=" + ",".join(CALLS)]
                       + walk.game(data, walk.frames, "--input", walk.input),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=120,
                       env=traced_environment())
        took = time.monotonic() - started
        calls = {}
        with open(counts, encoding="utf-8") as f:
            for line in f:
                fields = line.split()
                if fields and fields[-1] in CALLS:
                    calls[fields[-1]] = int(fields[3])
        return calls, took, snapshot(data)
    finally:
        shutil.rmtree(run, ignore_errors=True)


def check_whole_session(before, after, energy):
    """The session plays through: every action of it is in the files it leaves."""
    wanted = {
        "the day's reward claimed": after["claimDate"] != before["claimDate"] and after["energy"] == before["energy"] + energy,
        "the gem pack granted": after["gems"] == before["gems"] + PACK_GEMS and not after["storePending"],
        "two pizzas merged": after["pizzas2"] == before["pizzas2"] + 1,
        "the order served": after["served"] == before["served"] + 1,
        "the area's task done": after["t1"] == 2 and after["decor"],
    }
    missing = [what for what, seen in wanted.items() if not seen]
    if missing:
        raise SessionError(f"a whole session leaves without {', '.join(missing)}: {after}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("executable")
    parser.add_argument("--random", type=int, default=24)
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--at", default=None, help="CALL:N, the one kill at the Nth such call (to look at a fault again)")
    args = parser.parse_args()
    if not shutil.which("strace"):
        print("kill walk: strace is not installed (scripts/setup.sh installs it)")
        return 2
    # Stopped from outside (a CI step's time-out), the runs' folders still go.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    draw = random.Random(seed)
    scratch = tempfile.mkdtemp(prefix="kill-walk-")
    try:
        prepared = os.path.join(scratch, "prepared", "data")
        try:
            prepare_folder(prepared)
            found, frames, replays = find_session(args.executable, prepared, scratch)
        except SessionError as error:
            print(f"kill walk: the session does not play: {error}")
            return 2
        session_input = os.path.join(scratch, "session.json")
        with open(session_input, "w", encoding="utf-8") as f:
            json.dump(found, f)
        before = snapshot(prepared)
        energy = day_reward_energy(prepared)
        walk = Walk(args.executable, scratch, session_input, frames, before, energy)
        # Three whole sessions: the most calls any makes are each killed in turn, and the random
        # moments fall within the quickest (a loaded machine only makes one longer). A start whose
        # loading waits longer on the advertising SDK's thread than the recording's did takes the
        # first taps on its loading screen: such a run does not count, and a fourth goes.
        calls, took, whole, failure = {}, None, 0, None
        for _ in range(4):
            counted, seconds, after = count_calls(walk, prepared)
            try:
                check_whole_session(before, after, energy)
            except SessionError as error:
                failure = error
                continue
            calls = {call: max(n, calls.get(call, 0)) for call, n in {**calls, **counted}.items()}
            took = seconds if took is None else min(took, seconds)
            whole += 1
            if whole == 3:
                break
        if not whole:
            print(f"kill walk: {failure}")
            return 2
        print(f"kill walk: a session of {frames} frames ({replays} replays to find it, {took:.1f} s under strace at quickest) "
              f"makes {', '.join(f'{n} {c}' for c, n in sorted(calls.items()))}; random seed {seed}")
        runs = [("at " + call, (call, n), None) for call, count in sorted(calls.items()) for n in range(1, count + 1)]
        runs += [("random", None, draw.uniform(0, took * 1.1)) for _ in range(args.random)]
        if args.at:
            call, n = args.at.split(":")
            runs = [("at " + call, (call, int(n)), None)]
        walk.verbose = bool(args.at)
        totals = {}
        tally = {}
        started = time.monotonic()
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            outcomes = pool.map(lambda r: (r, walk.one(prepared, r[0], r[1], r[2])), runs)
            for (name, inject, delay), (kind, found_faults) in outcomes:
                tally[kind] = tally.get(kind, 0) + 1
                for fault in {fault for fault, _ in found_faults}:
                    totals[fault] = totals.get(fault, 0) + 1
                for fault, why in found_faults:
                    where = f"{inject[0]} #{inject[1]}" if inject else f"after {delay:.3f} s"
                    print(f"kill walk: {fault} (kill {where}): {why}")
        kinds = ", ".join(f"{n} {k}" for k, n in sorted(tally.items()))
        counted = ", ".join(f"{k} {totals.get(k, 0)}" for k in KINDS)
        print(f"kill walk: {len(runs)} kills ({kinds}) in {time.monotonic() - started:.0f} s; kills leaving a {counted}")
        return 1 if totals else 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
