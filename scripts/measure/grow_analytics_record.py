#!/usr/bin/env python3
# Grows an analytics record (GameData/Analytics/CoreGameAnalyticsData.json) the way weeks of
# play do: many currency and reward ids across the tracking, day, session and level tables.
# Usage: grow_analytics_record.py IN OUT IDS (196 ids make about 131 KB).
import json, sys, copy
src, dst, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
d = json.load(open(src))
ids = [f"reward_{i:03d}" for i in range(n)]
for key in ("dayCurrencyData", "sessionCurrencyData", "levelCurrencyData", "resourceEventCurrencyData"):
    for i, rid in enumerate(ids): d[key][rid] = i * 7 % 500
sdk = d["tessaraSDKPlayerData"]
for key, table in sdk.items():
    if key.endswith("CurrencyTracking") and isinstance(table, dict) and "Coin" in table:
        template = table["Coin"]
        for rid in ids: table[rid] = copy.deepcopy(template)
json.dump(d, open(dst, "w"), separators=(",", ":"))
