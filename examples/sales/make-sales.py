#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes sales.db, a small SQLite database of seeded sales data, and
sales.csv, the same sales as a CSV export, for the report programs beside
them: a customer's invoice for a month, with a payment QR code (invoice.json,
run with --param customer=N --param month=YYYY-MM), sales by month and region with group footers and a grand total
(sales-by-region.json, sales-by-region-csv.json), and a 100,000-row ledger
with a running balance (ledger.json, whose query makes its rows).

Amounts are kept as exact decimal text ("1234.50"), never as binary floating
point. The same seed gives the same files on every run.
Run: python3 make-sales.py
"""
import csv
import datetime
import os
import random
import sqlite3

HERE = os.path.dirname(os.path.abspath(__file__))
REGIONS = ["North", "South", "East", "West"]
PRODUCTS = [("Oak bookcase", 48900), ("Pine table", 31250), ("Walnut desk", 72000),
            ("Beech chair", 8990), ("Cherry cabinet", 64500), ("Birch shelf", 4575)]
CUSTOMERS = [("Harbour Books", "Leith"), ("Mill Lane Cafe", "Hebden Bridge"), ("The Old Forge", "Ludlow"),
             ("Quayside Offices", "Bristol"), ("St Anne's School", "Durham"), ("Riverside Hotel", "Bath")]


def money(cents):
    sign = "-" if cents < 0 else ""
    cents = abs(cents)
    return f"{sign}{cents // 100}.{cents % 100:02d}"


def main():
    rng = random.Random(2026)
    db = os.path.join(HERE, "sales.db")
    if os.path.exists(db):
        os.remove(db)
    con = sqlite3.connect(db)
    con.executescript("""
        CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT NOT NULL, town TEXT NOT NULL);
        CREATE TABLE sales (id INTEGER PRIMARY KEY, day TEXT NOT NULL, month TEXT NOT NULL, region TEXT NOT NULL,
                            customer INTEGER NOT NULL REFERENCES customers(id), product TEXT NOT NULL,
                            quantity INTEGER NOT NULL, amount TEXT NOT NULL);
    """)
    con.executemany("INSERT INTO customers (id, name, town) VALUES (?, ?, ?)",
                    [(i + 1, name, town) for i, (name, town) in enumerate(CUSTOMERS)])
    sales = []
    start = datetime.date(2026, 1, 1)
    for i in range(600):
        day = start + datetime.timedelta(days=rng.randrange(365))
        product, price = rng.choice(PRODUCTS)
        quantity = rng.randint(1, 6)
        sales.append((i + 1, day.isoformat(), day.strftime("%Y-%m"), rng.choice(REGIONS),
                      rng.randrange(len(CUSTOMERS)) + 1, product, quantity, money(price * quantity)))
    sales.sort(key=lambda s: (s[1], s[0]))
    con.executemany("INSERT INTO sales VALUES (?, ?, ?, ?, ?, ?, ?, ?)", sales)
    con.commit()
    con.close()
    with open(os.path.join(HERE, "sales.csv"), "w", newline="", encoding="utf-8") as f:
        out = csv.writer(f, lineterminator="\r\n")
        # The export names each sale's customer, as the database's query joins them.
        out.writerow(["id", "day", "month", "region", "customer", "product", "quantity", "amount"])
        out.writerows(s[:4] + (CUSTOMERS[s[4] - 1][0],) + s[5:] for s in sales)


if __name__ == "__main__":
    main()
