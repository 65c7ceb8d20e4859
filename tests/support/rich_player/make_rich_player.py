#!/usr/bin/env python3
"""Makes the rich returning player's data folder with the shipped game, or checks one.

    make_rich_player.py GAME OUT      plays it anew into OUT (an empty or missing folder)
    make_rich_player.py GAME --check  starts the game on a copy of the kept folder and
                                      checks that it arrives on the map as that player

GAME is a built merge-zelkin. The game itself writes every file: a new player's first start
(the language picker's Apply tapped), then the records of a player who has since played to
level 10 (written as the game writes them, in the shape of its recorded sessions' kept files),
then a start on those records, in which the features open for level 10 write their own records
(the Level 10 offer, the advert pass, rave reviews). Every run is on the clock of CLOCK
(`--clock`), so the days, the pass and the offer in the folder are the ones in force whenever
it is started with that clock: the benchmarks and the test pass it too.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
KEPT = HERE / "data"
SOURCE = HERE.parents[2]
# The moment every start of this player begins at (the star pass SP1 of 2026 runs, the day's
# tasks end at the next midnight). The player was new four days before and last played ten
# minutes before (a start at the moment the folder was left would find its times in the future).
CLOCK = "2026-06-01T09:30:00Z"
INSTALLED = "2026-05-28T09:00:00Z"
FIRST_AT_LEVEL_10 = "2026-06-01T09:10:00Z"
LAST_PLAYED = "2026-06-01T09:20:00Z"
# foundation/development/i_development_manager.h's kShippedApplicationVersion.
SHIPPED_VERSION = 60
# The shipped tile breaker run's record as the game writes it once its intro has been closed.
TILE_BREAKER_RECORD = {"eventDataId": "TileBreakerGifts1", "isEventAnnounced": False, "isEventStarted": True,
                       "eventId": 1, "eventStartDate": "2026-01-01T00:00:00", "playerStartDate": "2026-06-01T09:10:00",
                       "isEventCompleted": False, "isEventEnd": False,
                       "currentTokenData": {"rewardId": {"_goInsId": 0, "stringId": "Hammer"}, "quantity": 2,
                                            "duration": 0},
                       "currentBoardIndex": 0, "eventRunCount": 1, "energySpendCount": 0,
                       "lastEnegySpendResetTime": "2026-06-01T09:10:00Z", "daySessionCount": 1,
                       "totalHammerSpend": 0, "previousIndexHammerSpend": 0, "totalOfferOpenedUser": 0,
                       "totalOfferPurchaseCount": 0, "totalOfferPurchaseIDList": [], "boardData": None}
APPLY = {"seed": 7, "events": [{"t": 1.25, "type": "tap", "x": 540, "y": 710}]}
# The level-10 start played by taps (screen pixels, y up, where the game draws them at 1080 x
# 1920): the day's calendar claimed and its reward collected, the Level 10 offer closed, Play,
# the rave reviews' introduction tapped and its popup's OK, one order of the level's three served (a smiley),
# and back to the map.
PLAYED = {"seed": 7, "events": [
    {"t": 8, "type": "tap", "x": 540, "y": 400},
    {"t": 10, "type": "tap", "x": 540, "y": 960},
    {"t": 14, "type": "tap", "x": 980, "y": 1320},
    {"t": 16, "type": "tap", "x": 540, "y": 120},
    {"t": 24, "type": "tap", "x": 620, "y": 114},
    {"t": 30, "type": "tap", "x": 540, "y": 611},
    {"t": 32, "type": "tap", "x": 261, "y": 1515},
    {"t": 40, "type": "tap", "x": 138, "y": 87}]}
PLAYED_SECONDS = 46
# What the game writes only while it runs, not what a player's folder keeps between starts
# (the clean end's mark is gone with the log it names: the kept folder's start sweeps).
RUN_FILES = ("merge-zelkin.log", "merge-zelkin.lock", "merge-zelkin.clean-end")
MAP_LINE = "Start-up complete: the map screen"
# A log line of any of these says the folder needed mending: the kept folder must need none.
REPAIR_WORDS = ("[warning]", "[error]", "repair", "could not be read", "corrupt")


def run(game, data, *args, clock=CLOCK):
    cmd = [str(game), "--headless", "--clock", clock, "--data-dir", str(data), *map(str, args)]
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=300)
    if done.returncode != 0:
        sys.exit(f"{' '.join(cmd)} exited with {done.returncode}:\n{done.stdout}")
    return (data / "merge-zelkin.log").read_text()


def write(data, name, record):
    path = data / "GameData" / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(record if isinstance(record, str) else json.dumps(record, separators=(",", ":")))


def full_board(cells=None):
    """The starting board's generators as the content ships them (or the board of `cells`),
    every other cell an item of the merge chains (the rows and columns of the main board)."""
    if cells is None:
        cells = json.loads((SOURCE / "assets/data/gameplay/starting_board.json").read_text())["liveBuildData"]
    cells = {key: cell for key, cell in cells.items() if cell}
    chains = ["1_Pizza", "2_Pizza", "3_Pizza", "1_Honey", "2_Honey", "3_Honey", "1_XP", "1_Gem"]
    n = 0
    for row in range(9):
        for column in range(7):
            key = str(row * 10 + column)
            if key in cells:
                continue
            item = chains[n % len(chains)]
            n += 1
            cells[key] = {"itemType": 3 if item in ("1_XP", "1_Gem") else 1,
                          "data": json.dumps({"itemId": item}, separators=(",", ":"))}
    return cells


def played_records():
    """The records of the recorded returning session (what the game wrote for a player of
    level 6 on its day), moved on to level 10 and to the days of CLOCK."""
    kept = json.loads((SOURCE / "tests/data/sessions/returning_player.json").read_text())
    record = lambda name: json.loads(kept[f"GameData/{name}.json"])
    out = {}
    for name in ("TutorialManager", "SourceEnergyMultiplierDataManager", "DiscoveryHandler", "LongOrderManager",
                 "BonusBankDataManager", "VersionDataManager"):
        out[name] = record(name)
    # The update's bonus of this version was claimed.
    out["VersionDataManager"]["lastBuildVersion"] = SHIPPED_VERSION
    core = record("CoreGamePlayDataManager")
    core["levelData"] = {"levelNo": 10, "servedOrderIdList": []}
    core["boardData"] = full_board()
    core["welcomeBackDayOrderData"]["lastInitTime"] = "2026-06-01T09:00:00Z"
    out["CoreGamePlayDataManager"] = core
    reward = record("RewardDataManager")
    reward["sync"]["Currency"] = {"Coin": 12500, "Gem": 640, "Leaf": 3}
    reward["sync"]["Experience"] = {"XP Level": 10, "XP Point": 40}
    reward["sync"]["EventTickets"]["ChefPassPoint"] = 150
    out["RewardDataManager"] = reward
    # The star pass of 2026, bought, a few slots claimed.
    star = record("StarPassDataHandler")
    star.update(playerStartTime="2026-05-20T00:00:00", currentSlotIndex=3, currentProgress=20,
                remainingPointToAdd=0, claimedLevelForFree=[0, 1, 2], claimedLevelForPremium=[0, 1])
    out["StarPassDataHandler"] = star
    # Today's tasks, one claimed; the daily reward claimed yesterday, today's ready.
    tasks = record("DailyTaskDataManager")
    tasks["endDate"] = "2026-06-02T00:00:00"
    out["DailyTaskDataManager"] = tasks
    daily = record("DailyRewardDataManager")
    daily.update(lastClaimedDay=3, lastClaimDate="31-05-2026 00:00:00")
    out["DailyRewardDataManager"] = daily
    out["WelcomeBackRewardDataManager"] = {"LastLoginTime": "2026-06-01T08:00:00"}
    # The tile breaker's run, met at level 10 (its intro closed, its board not laid out yet), so
    # its icon waits on the map and its intro does not open by itself in front of the others.
    out["TileBreakerDataManager"] = TILE_BREAKER_RECORD
    # Area A1 half done; the garden album's first five cards of the collection's fifteen.
    out["GameAreaDataManager"] = {"currentAreaId": "A1",
                                  "currentAreaPlayerData": {"completedTaskIds": ["T1", "T2", "T3"]},
                                  "completedAreaDataDict": {}}
    tasks_of_area = record("TaskManager")
    tasks_of_area.update(runningTasks=[{"taskId": "T1", "taskState": 2}, {"taskId": "T2", "taskState": 2},
                                       {"taskId": "T3", "taskState": 2}, {"taskId": "T4", "taskState": 1},
                                       {"taskId": "T5", "taskState": 1}],
                         completedTaskCount=3)
    out["TaskManager"] = tasks_of_area
    cards = ["Ladybug", "Snail", "Butterfly", "Tulip"]
    album = json.loads((SOURCE / "assets/data/collection/AllCollectionAlbumData.json").read_text())
    garden = [c["cardId"] for c in album["collectionAlbumsList"][0]["albumCards"]][:5]
    assert garden[:4] == cards, garden
    out["CollectionManager"] = {"wildCardCount": 0, "wildCardPoints": 0, "remainWildCardPointsToAdd": 0,
                                "albumPlayerDatas": [{"albumId": "Garden", "unLockedCards": garden,
                                                      "unVisitedCards": [], "isCompleted": False,
                                                      "isRewardGiven": False}]}
    return out


def make(game, out):
    out.mkdir(parents=True, exist_ok=True)
    if any(out.iterdir()):
        sys.exit(f"{out} is not empty")
    with tempfile.TemporaryDirectory() as scratch:
        apply = Path(scratch) / "apply.json"
        apply.write_text(json.dumps(APPLY))
        run(game, out, "--seconds", 10, "--input", apply, clock=INSTALLED)
        for name, record in played_records().items():
            write(out, name, record)
        # The first start as that player: the features open for level 10 write their records
        # (the advert pass shows itself, the player leaves at once); then a start played by taps.
        run(game, out, "--seconds", 20, clock=FIRST_AT_LEVEL_10)
        played = Path(scratch) / "played.json"
        played.write_text(json.dumps(PLAYED))
        run(game, out, "--seconds", PLAYED_SECONDS, "--input", played, clock=LAST_PLAYED)
    # The served order's item left a cell free: the board is full again, as the player left it
    # after a few more drops.
    core_file = out / "GameData" / "CoreGamePlayDataManager.json"
    core = json.loads(core_file.read_text())
    core["boardData"] = full_board(core["boardData"])
    core_file.write_text(json.dumps(core, separators=(",", ":")))
    expect_played(out)
    for name in RUN_FILES + ("merge-zelkin.previous.log",):
        (out / name).unlink(missing_ok=True)


def expect_played(data):
    """What the taps of PLAYED leave, read back from the records the game wrote."""
    record = lambda name: json.loads((data / "GameData" / f"{name}.json").read_text())
    problems = []
    if record("DailyRewardDataManager").get("lastClaimDate") != "01-06-2026 00:00:00":
        problems.append("the day's reward was not claimed")
    if record("RaveReviewsDataManager").get("currentCollectedsmileyCount") != 1:
        problems.append("the served order left no smiley")
    if record("CoreGamePlayDataManager")["levelData"]["levelNo"] != 10:
        problems.append("the player is not at level 10")
    if not (data / "GameData" / "IAPOfferDataManager.json").exists():
        problems.append("the Level 10 offer did not start")
    if problems:
        sys.exit("the played start did not go as recorded: " + "; ".join(problems))


def start_on_a_copy(game, scratch):
    """A start on a copy of the kept folder to the map: the copy, its log and what it drew."""
    data = Path(scratch) / "data"
    shutil.copytree(KEPT, data)
    drawn = Path(scratch) / "drawn.json"
    log = run(game, data, "--until-started", "--seconds", 60, "--drawn", drawn)
    return data, log, {entry["name"] for entry in json.loads(drawn.read_text())["drawn"]}


def repairs(log):
    """The log's lines that say something of the folder was mended or could not be read."""
    return [line for line in log.splitlines() if any(word in line.lower() for word in REPAIR_WORDS)]


def check(game):
    """A start on a copy of the kept folder: on the map, as the player, with no repair."""
    with tempfile.TemporaryDirectory() as scratch:
        _, log, _ = start_on_a_copy(game, scratch)
        problems = repairs(log)
        if MAP_LINE not in log:
            problems.append("the start did not arrive on the map")
        return problems


def main(argv):
    if len(argv) == 3 and argv[2] == "--check":
        problems = check(Path(argv[1]))
        print("\n".join(problems) or "the rich returning player starts on the map with nothing mended")
        return 1 if problems else 0
    if len(argv) == 3:
        make(Path(argv[1]), Path(argv[2]))
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
