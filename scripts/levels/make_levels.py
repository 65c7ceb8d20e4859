#!/usr/bin/env python3
"""Writes the shipped level texts and content-source payloads of the main board.

The first levels are the hand-made sample levels (sample_levels.txt): the first orders a new
player meets, which the tutorial and the walks expect. Every later level is drawn from the
item chains the shipped content makes, with a fixed seed, so the output never changes unless
this script does:

  Pizza (9.1, tiers 1-5)   from the Pizza Cart on the starting board
  Honey (9.11, tiers 1-7)  from the Apiary on the starting board
  Dessert (9.3, tiers 1-3) from the Pastry Cabinet, a level reward, until it is retired

Each level also pays experience points (2.2), which the shipped validation rules allow as a
level reward.

  make_levels.py           writes the files under assets/data/content/
  make_levels.py --check   exits 1 when the checked-in files differ from what it would write
"""

import argparse
import pathlib
import random
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "assets" / "data" / "content"
SAMPLE = pathlib.Path(__file__).resolve().parent / "sample_levels.txt"

LEVEL_COUNT = 160

# The Pastry Cabinet is the reward of this level; its desserts are asked for from the next
# level on, until the chain retires with its generator.
CABINET_REWARD_LEVEL = 50
CABINET_TOKEN = "5.3_1_1"

# A mystery box, whose reward the player chooses on opening it, is the reward of this level.
MYSTERY_BOX_REWARD_LEVEL = 60
MYSTERY_BOX_TOKEN = "4.1_1"

PIZZA = ("9.1", 5)
HONEY = ("9.11", 7)
DESSERT = ("9.3", 3)


class Variant:
    def __init__(self, name, seed, keep_sample, dessert_retires_at, honey_weight, more_orders_from):
        self.name = name
        self.seed = seed
        # How many of the sample levels open the text unchanged (apart from their experience).
        self.keep_sample = keep_sample
        self.dessert_retires_at = dessert_retires_at
        self.honey_weight = honey_weight
        self.more_orders_from = more_orders_from

    def levels_file(self):
        return CONTENT / f"{self.name.lower()}_levels.txt"

    def payload_file(self):
        return CONTENT / f"{self.name.lower()}_source_payload.txt"

    def payload(self):
        # The cabinet is expected from the level that pays it and retires later with its
        # desserts. The food truck and the apiary, which every player owns from the start,
        # tie the supply box and the honey pack to themselves, so the package shop shows them
        # from the first level and the third.
        return (f"removeOnLevel=5.3&{self.dessert_retires_at}"
                f":SourceItemsGrantByLevel=5.1&1_1@5.6&3_1@5.3&{CABINET_REWARD_LEVEL}_1"
                f":RemoveItems=5.1&5.5@5.3&9.3@5.6&7.6")


VARIANTS = [
    Variant("CONTROL", seed=4401, keep_sample=40, dessert_retires_at=130, honey_weight=1, more_orders_from=70),
    Variant("AB1", seed=4417, keep_sample=10, dessert_retires_at=140, honey_weight=2, more_orders_from=90),
]


def experience(level):
    return 2 + (level - 1) // 20


def with_experience(line, level):
    return f"{line}@2.2_{experience(level)}"


def tier_range(chain, level):
    reward_id, top = chain
    if reward_id == PIZZA[0]:
        low, high = 2 + (level >= 80), 4 + (level >= 70)
    elif reward_id == HONEY[0]:
        low, high = 2 + (level >= 90), 5 + (level - 41) // 30
    else:
        low, high = 1 + (level >= 90), 2 + (level >= 80)
    high = min(high, top)
    return min(low, high), high


def chains_at(variant, level):
    chains = [PIZZA] + [HONEY] * variant.honey_weight
    if CABINET_REWARD_LEVEL < level < variant.dessert_retires_at:
        chains.append(DESSERT)
    return chains


def order(rng, variant, level):
    count = rng.choices([1, 2, 3], weights=[3, 4, 3])[0]
    items = []
    tiers = 0
    for _ in range(count):
        chain = rng.choice(chains_at(variant, level))
        low, high = tier_range(chain, level)
        tier = rng.randint(low, high)
        tiers += tier
        items.append(f"{chain[0]}_1_{tier}")
    reward = min(12, 2 + tiers // 3 + count)
    return f"{rng.randint(1, 10)}@{'#'.join(items)}@2.1_{reward}"


def level_rewards(level):
    rewards = []
    if level == CABINET_REWARD_LEVEL:
        rewards.append(CABINET_TOKEN)
    elif level == MYSTERY_BOX_REWARD_LEVEL:
        rewards.append(MYSTERY_BOX_TOKEN)
    elif level % 5 == 0:
        rewards.append(f"1.1_{level // 5}")
    rewards += [f"1.3_{10 + 5 * level}", f"1.2_{10 + level // 2}", f"2.2_{experience(level)}"]
    return "@".join(rewards)


def drawn_level(rng, variant, level):
    orders = 4 if level >= variant.more_orders_from else rng.choice([3, 4])
    return "&".join(order(rng, variant, level) for _ in range(orders)) + ";" + level_rewards(level)


def level_text(variant, sample):
    rng = random.Random(variant.seed)
    lines = [with_experience(line, n) for n, line in enumerate(sample[:variant.keep_sample], start=1)]
    lines += [drawn_level(rng, variant, n) for n in range(len(lines) + 1, LEVEL_COUNT + 1)]
    return "\n".join(lines) + "\n"


def outputs():
    sample = [line.strip() for line in SAMPLE.read_text().splitlines() if line.strip()]
    files = {}
    for variant in VARIANTS:
        files[variant.levels_file()] = level_text(variant, sample)
        files[variant.payload_file()] = variant.payload() + "\n"
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    stale = []
    for path, text in outputs().items():
        if args.check:
            if not path.exists() or path.read_text() != text:
                stale.append(path.relative_to(ROOT))
        else:
            path.write_text(text)
    for path in stale:
        print(f"{path} differs from what scripts/levels/make_levels.py writes", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
