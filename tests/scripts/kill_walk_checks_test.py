#!/usr/bin/env python3
"""The kill walk's checks on data folders of its own: the returning player's folder before the
session and that folder as a whole session leaves it pass, and each way a kill can leave the
files wrong (an action's records saved in part, a pack granted twice, for no money or not at
all) is named, with the kind of fault the walk counts. So a walk that reads the wrong fields, and
would pass whatever a kill left, fails here first."""

import json
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window"))
from kill_session import prepare_folder  # noqa: E402
from kill_walk_test import PACK, PACK_GEMS, action_faults, day_reward_energy, purchase_faults, snapshot  # noqa: E402


def edit(data, name, change):
    path = os.path.join(data, "GameData", name + ".json")
    with open(path, encoding="utf-8") as f:
        record = json.load(f)
    change(record)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(record, f)


def currency(record, name, delta):
    record["sync"]["Currency"][name] += delta


def claim_the_day(record):
    record["lastClaimDate"] = "01-01-2099 00:00:00"
    record["lastClaimedDay"] += 1


def energy(record, delta):
    record["sync"]["EnergySystemEnergy"]["Energy"] += delta


def merge_two(record):
    board = record["boardData"]
    board["10"] = None
    board["11"] = {"itemType": 1, "data": '{"itemId":"2_Pizza"}'}


def serve_three(record):
    for cell in ("20", "21", "22"):
        record["boardData"][cell] = None
    record["welcomeBackSessionOrderData"]["orderServed"] += 1


def finish_the_task(record):
    record["runningTasks"] = [{"taskId": "T1", "taskState": 2}, {"taskId": "T2", "taskState": 3}]
    record["completedTaskCount"] += 1


def place_the_decor(record):
    record["currentAreaPlayerData"] = {"completedTaskIds": ["T1"]}


def count_a_purchase(record):
    record["totalIapPurchaseNumber"] += 1


class KillWalkChecks(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        self.data = os.path.join(self.folder, "data")
        prepare_folder(self.data)
        self.before = snapshot(self.data)
        self.energy = day_reward_energy(self.data)

    def whole_session(self):
        """The folder as a whole session leaves it: every action saved."""
        edit(self.data, "DailyRewardDataManager", claim_the_day)
        edit(self.data, "RewardDataManager", lambda r: energy(r, self.energy))
        edit(self.data, "RewardDataManager", lambda r: currency(r, "Gem", PACK_GEMS))
        edit(self.data, "VersionDataManager", count_a_purchase)
        edit(self.data, "CoreGamePlayDataManager", merge_two)
        edit(self.data, "CoreGamePlayDataManager", serve_three)
        edit(self.data, "TaskManager", finish_the_task)
        edit(self.data, "GameAreaDataManager", place_the_decor)

    def kinds(self, money_taken, owed_paid_late=False):
        after = snapshot(self.data)
        return sorted({kind for kind, _ in action_faults(self.before, after, self.energy)
                       + purchase_faults(self.before, after, money_taken, owed_paid_late)})

    def test_the_folder_before_and_after_a_whole_session_pass(self):
        self.assertEqual(self.kinds(money_taken=False), [])
        self.whole_session()
        self.assertEqual(self.kinds(money_taken=True), [])

    def test_an_action_saved_in_part_is_mixed(self):
        # Each: the edits that bring the before folder to the half-saved one. The order's Leaf
        # and the task's Leaf are one each way: served and paid together leave the balance.
        cases = {
            "the day claimed, its energy unpaid": [("DailyRewardDataManager", claim_the_day)],
            "the day's energy paid, the day open": [("RewardDataManager", lambda r: energy(r, self.energy))],
            "the order served, its Leaf unpaid": [("CoreGamePlayDataManager", serve_three)],
            "the order's Leaf paid, its pizzas kept": [("RewardDataManager", lambda r: currency(r, "Leaf", 1))],
            "the task done, its decor not placed": [("TaskManager", finish_the_task),
                                                    ("RewardDataManager", lambda r: currency(r, "Leaf", -1))],
            "the decor placed, the task open": [("GameAreaDataManager", place_the_decor)],
            "the task done, its Leaf unpaid": [("TaskManager", finish_the_task),
                                               ("GameAreaDataManager", place_the_decor)],
            "the pack granted, the purchase uncounted": [("RewardDataManager", lambda r: currency(r, "Gem", PACK_GEMS))],
            "one pizza of a merge gone": [("CoreGamePlayDataManager", lambda r: r["boardData"].update({"10": None}))],
        }
        for what, edits in cases.items():
            with self.subTest(what):
                self.setUp()
                for name, change in edits:
                    edit(self.data, name, change)
                # The store took the money for the pack granted, and for no other case.
                taken = snapshot(self.data)["gems"] != self.before["gems"]
                self.assertEqual(self.kinds(money_taken=taken), ["mixed"])

    def test_the_pack_against_the_store(self):
        cases = [
            # (what, gems granted, the store took the money, the store still holds the order,
            #  the owed record's state of it, kinds)
            ("granted twice", 2, True, False, None, ["double grant"]),
            ("granted while the store still holds it", 1, True, True, None, ["double grant"]),
            ("granted while still owed", 1, True, False, 0, ["double grant"]),
            ("granted for no money", 1, False, False, None, ["unpaid grant"]),
            ("money taken, nothing granted", 0, True, False, 1, ["lost purchase"]),
            ("money taken, granted once", 1, True, False, None, []),
            ("granted once, kept as granted", 1, True, False, 3, []),
        ]
        for what, granted, taken, held, owed, kinds in cases:
            with self.subTest(what):
                self.setUp()
                edit(self.data, "RewardDataManager", lambda r: currency(r, "Gem", granted * PACK_GEMS))
                for _ in range(granted):
                    edit(self.data, "VersionDataManager", count_a_purchase)
                if owed is not None:
                    edit(self.data, "IAPOwedGrantDataManager", lambda r: r.update(owedGrants=[
                        {"transactionId": "t", "productId": PACK, "state": owed, "grantedUnsaved": False}]))
                if held:
                    os.makedirs(self.data + ".store")
                    with open(self.data + ".store/ledger.json", "w", encoding="utf-8") as f:
                        json.dump({"format": 1, "pending": [{"productId": PACK}], "owned": []}, f)
                self.assertEqual(self.kinds(money_taken=taken), kinds)

    def test_a_pack_paid_only_once_the_shop_opens_is_late(self):
        edit(self.data, "RewardDataManager", lambda r: currency(r, "Gem", PACK_GEMS))
        edit(self.data, "VersionDataManager", count_a_purchase)
        self.assertEqual(self.kinds(money_taken=True, owed_paid_late=True), ["late grant"])


if __name__ == "__main__":
    unittest.main()
