#!/usr/bin/env python3
"""The yardstick of the CSV export benchmark: a plain script that reads an
address book's members and writes them to a CSV file as QuillMark's data pane
does, every column quoted, lines ending in CR LF, in code page 949 (a
character it cannot hold becomes "?").

    python3 plain_csv_export.py BOOK.mdb OUT.csv

The columns are those of the member table after its three bookkeeping
columns, the members in the pane's order (by group, then as stored).
Standard library only.
"""

import csv
import sqlite3
import sys

BOOKKEEPING = {"선택", "구성원일련번호", "그룹일련번호"}


def main(book, out):
    db = sqlite3.connect(f"file:{book}?mode=ro", uri=True)
    columns = [row[1] for row in db.execute('PRAGMA table_info("구성원")') if row[1] not in BOOKKEEPING]
    names = ", ".join(f'"{name}"' for name in columns)
    rows = db.execute(f'SELECT {names} FROM "구성원" ORDER BY "그룹일련번호", rowid')
    with open(out, "w", encoding="cp949", errors="replace", newline="") as file:
        writer = csv.writer(file, quoting=csv.QUOTE_ALL, lineterminator="\r\n")
        writer.writerow(columns)
        writer.writerows(rows)
    db.close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
