#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes ledger.json: a year's ledger of 1,000 rows, each day's entries kept
together on one page, with the column headings repeated on every page.

The way a script makes a report program: build the calls as data and let
`leaves` lay them out.  Run: python3 make-ledger.py > ledger.json
"""
import json

calls = []


def call(name, **arguments):
    calls.append({"call": name, **arguments})


def set_property(name, value):
    calls.append({"set": name, "value": value})


def money(cents):
    return f"{cents / 100:,.2f}"


call("SetMargins", left=15, top=12, right=15, bottom=12)
set_property("Font.Style", ["fsBold"])
call("AddHeaderTextAt", text="Greenleaf Furniture Ltd", x=15)
set_property("TextAlign", "taRight")
call("AddHeaderText", text="General ledger, 2026")
call("AddHeaderLine", double=False)
set_property("Font.Style", [])
set_property("TextAlign", "taCenter")
call("AddFooterText", text="Page <<pagenumber>>")
set_property("TextAlign", "taLeft")
set_property("NegsToParenthesesInCurrCols", True)
for left, right, kind in [(15, 37, "ckLeft"), (40, 60, "ckLeft"), (63, 125, "ckLeft"),
                          (128, 150, "ckCurrency"), (153, 173, "ckCurrency"), (176, 195, "ckCurrency")]:
    call("AddColumn", left=left, right=right, kind=kind)
set_property("Font.Style", ["fsBold", "fsUnderline"])
call("AddColumnHeader", texts=["Date", "Reference", "Description", "Debit", "Credit", "Balance"])
set_property("Font.Style", [])

accounts = ["Timber, oak", "Timber, walnut", "Brass fittings", "Upholstery", "Carriage", "Workshop rent",
            "Sale, bookcases", "Sale, tables", "Sale, chairs", "Sale, lamps", "Wages", "Electricity"]
seed = 2026
balance = 5_000_000
month_days = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
day_of_year = 0
rows = 0
for month, days in enumerate(month_days, start=1):
    for day in range(1, days + 1):
        if rows >= 1000:
            break
        day_of_year += 1
        if day_of_year % 7 in (0, 6):
            continue  # no entries at weekends
        # Each working day's entries stay on one page.
        call("BeginGroup")
        for entry in range(4):
            seed = (seed * 1103515245 + 12345) % 2**31
            account = accounts[seed % len(accounts)]
            amount = 500 + seed % 250_000
            sale = account.startswith("Sale")
            if sale:
                amount *= 2  # four kinds of sale against eight of cost
            balance += amount if sale else -amount
            date = f"{day:02d}.{month:02d}.2026" if entry == 0 else ""
            call("WriteColumns", values=[date, f"J{rows + 1:05d}", account,
                                          "" if sale else money(amount), money(amount) if sale else "",
                                          money(balance)])
            rows += 1
        call("EndGroup")
call("DrawColumnLines", double=True)
set_property("Font.Style", ["fsBold"])
call("WriteColumns", values=["", "", "Closing balance", "", "", money(balance)])

print('{\n  "$schema": "../docs/report-program.schema.json",\n'
      '  "page": {"paper": "A4", "resolution": 600, "font": {"name": "Arial", "size": 9}},\n  "calls": [')
print(",\n".join("    " + json.dumps(c, ensure_ascii=False) for c in calls))
print("  ]\n}")
