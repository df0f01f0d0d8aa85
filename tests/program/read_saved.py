#!/usr/bin/env python3
"""Reads a saved workbook or CSV file as other tools read them and prints what they see.

  read_saved.py xlsx FILE [--layout]   openpyxl; --layout adds the sheets' frames (slower)
  read_saved.py csv FILE               Python's csv module

One line a fact, fields separated by tabs, texts with backslash, tab, CR and LF escaped:
  cell SHEET ROW COL TYPE VALUE   TYPE n (number: int or float), s (text), d (date-time);
                                  ROW and COL from 1, empty cells left out
  format SHEET ROW COL FORMAT     the number format of a cell that has one (--layout)
  style SHEET ROW COL BOLD WRAP   for the first row (--layout)
  sheet NAME FREEZE FILTER        the sheet's frozen top-left cell and autofilter range (--layout)
  width SHEET COL WIDTH           column width in characters (--layout)
  property NAME VALUE             title and creator
  row N FIELD...                  a CSV record, from 1
"""
import csv
import datetime
import sys


def text(value):
    return (str(value).replace("\\", "\\\\").replace("\t", "\\t").replace("\r", "\\r").replace("\n", "\\n"))


def emit(*fields):
    sys.stdout.write("\t".join(text(f) for f in fields) + "\n")


def typed(value):
    if isinstance(value, bool):
        return "b", value
    if isinstance(value, (int, float)):
        return "n", repr(value)
    if isinstance(value, datetime.datetime):
        return "d", value.isoformat()
    return "s", value


def read_workbook(path, layout):
    import openpyxl
    from openpyxl.utils import get_column_letter

    book = openpyxl.load_workbook(path, read_only=not layout)
    emit("property", "title", book.properties.title or "")
    emit("property", "creator", book.properties.creator or "")
    for sheet in book.worksheets:
        if layout:
            emit("sheet", sheet.title, sheet.freeze_panes or "", sheet.auto_filter.ref or "")
            for col in range(1, sheet.max_column + 1):
                emit("width", sheet.title, col, repr(sheet.column_dimensions[get_column_letter(col)].width))
        for r, row in enumerate(sheet.iter_rows(), start=1):
            for c, cell in enumerate(row, start=1):
                if cell.value is None:
                    continue
                kind, value = typed(cell.value)
                emit("cell", sheet.title, r, c, kind, value)
                if layout and cell.number_format != "General":
                    emit("format", sheet.title, r, c, cell.number_format)
                if layout and r == 1:
                    emit("style", sheet.title, r, c, int(bool(cell.font.b)), int(bool(cell.alignment.wrap_text)))


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as file:
        for n, record in enumerate(csv.reader(file, strict=True), start=1):
            emit("row", n, *record)


if __name__ == "__main__":
    if sys.argv[1] == "xlsx":
        read_workbook(sys.argv[2], "--layout" in sys.argv[3:])
    else:
        read_csv(sys.argv[2])
