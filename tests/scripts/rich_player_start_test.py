#!/usr/bin/env python3
"""The kept rich returning player (tests/support/rich_player/) as the shipped executable meets
it: a start on a copy arrives on the map with nothing mended, as that player, with the
features of level 10 showing, and it is the folder the benchmarks start from.

Usage: rich_player_start_test.py EXECUTABLE
"""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support" / "rich_player"))
import make_rich_player as rich  # noqa: E402

EXECUTABLE = None


class RichPlayerStart(unittest.TestCase):
    def test_a_start_on_a_copy_arrives_on_the_map_as_the_rich_player(self):
        with tempfile.TemporaryDirectory() as scratch:
            data, log, drawn = rich.start_on_a_copy(EXECUTABLE, scratch)
            self.assertIn(rich.MAP_LINE, log)
            self.assertEqual(rich.repairs(log), [])
            # The map's buttons and the features' tiles: the star pass, the bonus bank, the
            # collection, the weekly events' icons and hot plate's button; and the first of the
            # popups that open by themselves, balloon rise's road (which joins the player to the
            # week's event), with dog rescue's story and the Level 10 offer (its record below)
            # waiting behind it. (Pool party's button is not asked for: it shows at its first
            # refresh, which a loaded machine may reach only after the start has ended.)
            for name in ("PlayButton", "StarPassFace", "VaultTile", "CollectionButton", "DogRescueEventIcon",
                         "BalloonRiseEventButton", "HotPlateButton", "BalloonRisePopup"):
                self.assertIn(name, drawn)
            record = lambda name: json.loads((data / "GameData" / f"{name}.json").read_text())
            self.assertEqual(record("CoreGamePlayDataManager")["levelData"]["levelNo"], 10)
            board = record("CoreGamePlayDataManager")["boardData"]
            self.assertEqual(sum(1 for cell in board.values() if cell), 9 * 7, "the board is not full")
            self.assertEqual(record("StarPassDataHandler")["passId"], "SP1")
            self.assertFalse(record("StarPassDataHandler")["isPassEnded"])
            self.assertEqual(record("RaveReviewsDataManager")["currentCollectedsmileyCount"], 1)
            cards = sum(len(album["unLockedCards"]) for album in record("CollectionManager")["albumPlayerDatas"])
            self.assertEqual(cards, 5)
            self.assertEqual(record("GameAreaDataManager")["currentAreaId"], "A1")
            offers = [o["offerId"] for o in record("IAPOfferDataManager")["offerProgress"]]
            self.assertIn("LevelUpOffer", offers)


if __name__ == "__main__":
    EXECUTABLE = Path(sys.argv.pop(1)).resolve()
    unittest.main()
