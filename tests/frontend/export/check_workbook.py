#!/usr/bin/python3
"""Reads the workbooks of the export back with an independent reader
(openpyxl for cells and links, the package's chart XML for the charts) and
checks them against what was exported.

usage: check_workbook.py SAMPLE_MAKER TARNE EXAMPLE.tq7d SCRATCH
"""
import json
import os
import posixpath
import shutil
import subprocess
import sys
import unittest
import zipfile
import xml.etree.ElementTree as ET

import openpyxl

NS = {
    "c": "http://schemas.openxmlformats.org/drawingml/2006/chart",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
    "m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "pr": "http://schemas.openxmlformats.org/package/2006/relationships",
}
HEADINGS = ["     N    ", "                             Plot Name                             ",
            "  Sheet Name  ", "  Chart Name  ", "          Status          "]

SAMPLE_MAKER, TARNE, EXAMPLE, SCRATCH = sys.argv[1:5]


def rels(z, part):
    folder, name = posixpath.split(part)
    path = posixpath.join(folder, "_rels", name + ".rels")
    root = ET.fromstring(z.read(path))
    return {r.get("Id"): posixpath.normpath(posixpath.join(folder, r.get("Target")))
            for r in root.findall("pr:Relationship", NS)}


def charts_by_sheet(path):
    """Sheet name -> parsed chart XML of every chart sheet, in sheet order."""
    with zipfile.ZipFile(path) as z:
        book = ET.fromstring(z.read("xl/workbook.xml"))
        book_rels = rels(z, "xl/workbook.xml")
        result = {}
        for sheet in book.find("m:sheets", NS):
            part = book_rels[sheet.get("{%s}id" % NS["r"])]
            if "chartsheets/" not in part:
                continue
            drawing_id = ET.fromstring(z.read(part)).find("m:drawing", NS).get("{%s}id" % NS["r"])
            drawing = rels(z, part)[drawing_id]
            chart = next(iter(rels(z, drawing).values()))
            result[sheet.get("name")] = ET.fromstring(z.read(chart))
        return result


def series_of(chart):
    out = []
    for ser in chart.iter("{%s}ser" % NS["c"]):
        name = ser.find("c:tx//c:v", NS)
        out.append((name.text if name is not None else None,
                    ser.find("c:xVal/c:numRef/c:f", NS).text,
                    ser.find("c:yVal/c:numRef/c:f", NS).text))
    return out


def value_axis_reversed(chart):
    for ax in chart.iter("{%s}valAx" % NS["c"]):
        if ax.find("c:axPos", NS).get("val") in ("l", "r"):
            return ax.find("c:scaling/c:orientation", NS).get("val") == "maxMin"
    raise AssertionError("no vertical value axis")


class Sample(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.makedirs(SCRATCH, exist_ok=True)
        subprocess.run([SAMPLE_MAKER, SCRATCH], check=True)
        cls.path = os.path.join(SCRATCH, "sample.xlsx")
        with open(os.path.join(SCRATCH, "sample.json")) as f:
            cls.graphs = json.load(f)
        cls.book = openpyxl.load_workbook(cls.path)
        cls.charts = charts_by_sheet(cls.path)

    def test_sheets_in_order(self):
        self.assertEqual(self.book.sheetnames, ["Legend", "Page_1", "Plot_1", "Page_2", "Plot_2"])

    def test_legend_sheet(self):
        legend = self.book["Legend"]
        self.assertEqual([legend.cell(2, c).value for c in range(2, 7)], HEADINGS)
        self.assertTrue(all(legend.cell(2, c).font.b for c in range(2, 7)))
        for n, graph in enumerate(self.graphs, start=1):
            row = [legend.cell(n + 2, c).value for c in range(2, 7)]
            self.assertEqual(row, [n, graph["caption"], "Page_%d" % n, "Plot_%d" % n, "Complete"])
            self.assertEqual(legend.cell(n + 2, 4).hyperlink.location, "Page_%d!A1" % n)

    def test_data_sheets_hold_every_point_of_every_curve(self):
        for n, graph in enumerate(self.graphs, start=1):
            page = self.book["Page_%d" % n]
            self.assertEqual(page["A1"].value, graph["caption"])
            self.assertEqual([page["A2"].value, page["B2"].value], ["X", graph["x_title"]])
            self.assertEqual([page["A3"].value, page["B3"].value], ["Y", graph["y_title"]])
            self.assertEqual(page["G1"].value, "Go to Legend Page")
            self.assertEqual(page["G1"].hyperlink.location, "Legend!A1")
            for k, line in enumerate(graph["lines"]):
                col = 2 * k + 1
                self.assertEqual(page.cell(4, col).value, line["name"])
                self.assertEqual([page.cell(5, col).value, page.cell(5, col + 1).value], ["X", "Y"])
                for j, (x, y) in enumerate(line["points"]):
                    self.assertEqual(page.cell(6 + j, col).value, x)
                    self.assertEqual(page.cell(6 + j, col + 1).value, y)

    def test_three_curves_of_ten_points(self):
        series = series_of(self.charts["Plot_1"])
        self.assertEqual(series, [
            ("Curve #1", "Page_1!$A$6:$A$15", "Page_1!$B$6:$B$15"),
            ("API RP-2A", "Page_1!$C$6:$C$15", "Page_1!$D$6:$D$15"),
            ("Curve #3", "Page_1!$E$6:$E$15", "Page_1!$F$6:$F$15"),
        ])

    def test_twenty_six_curves_reach_two_letter_columns(self):
        series = series_of(self.charts["Plot_2"])
        self.assertEqual(len(series), 26)
        self.assertEqual(series[13][1:], ("Page_2!$AA$6:$AA$9", "Page_2!$AB$6:$AB$9"))
        self.assertEqual(series[25][1:], ("Page_2!$AY$6:$AY$9", "Page_2!$AZ$6:$AZ$9"))

    def test_chart_presentation(self):
        for n, graph in enumerate(self.graphs, start=1):
            chart = self.charts["Plot_%d" % n]
            self.assertEqual(chart.find(".//c:scatterStyle", NS).get("val"), "lineMarker")
            self.assertEqual(chart.find(".//c:autoTitleDeleted", NS).get("val"), "1")
            axes = list(chart.iter("{%s}valAx" % NS["c"]))
            self.assertEqual(len(axes), 2)
            titles = sorted("".join(t.text for t in ax.iter("{%s}t" % NS["a"])) for ax in axes)
            self.assertEqual(titles, sorted([graph["x_title"], graph["y_title"]]))
            self.assertTrue(all(ax.find("c:majorGridlines", NS) is not None for ax in axes))
            self.assertEqual(value_axis_reversed(chart), graph["x_on_top"])
            legend = chart.find(".//c:legend/c:spPr", NS)
            self.assertEqual(legend.find("a:solidFill/a:srgbClr", NS).get("val"), "FFFFFF")
            self.assertEqual(legend.find("a:ln/a:solidFill/a:srgbClr", NS).get("val"), "000000")

    def test_no_graph_gives_only_the_legend(self):
        book = openpyxl.load_workbook(os.path.join(SCRATCH, "empty.xlsx"))
        self.assertEqual(book.sheetnames, ["Legend"])
        self.assertEqual([book["Legend"].cell(2, c).value for c in range(2, 7)], HEADINGS)

    def test_graph_without_curves_has_no_chart(self):
        path = os.path.join(SCRATCH, "no_curves.xlsx")
        book = openpyxl.load_workbook(path)
        self.assertEqual(book.sheetnames, ["Legend", "Page_1", "Page_2", "Plot_2"])
        legend = book["Legend"]
        self.assertEqual([legend.cell(3, c).value for c in range(2, 7)],
                         [1, "Extra t-z curves at User Specified Depths", "Page_1", None, "Complete"])
        self.assertEqual(len(series_of(charts_by_sheet(path)["Plot_2"])), 3)


class Example(unittest.TestCase):
    """`tarne export` on a bundled example: every chart draws its page's curves."""

    def test_example_export(self):
        folder = os.path.join(SCRATCH, "example")
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        base = os.path.splitext(EXAMPLE)[0]
        for ext in (".tq7d", ".cpt"):
            shutil.copy(base + ext, folder)
        data = os.path.join(folder, os.path.basename(base) + ".tq7d")
        out = subprocess.run([TARNE, "export", data], capture_output=True, text=True)
        self.assertEqual(out.returncode, 0, out.stderr)
        path = os.path.splitext(data)[0] + ".xlsx"
        book = openpyxl.load_workbook(path)
        charts = charts_by_sheet(path)
        pages = [s for s in book.sheetnames if s.startswith("Page_")]
        self.assertGreaterEqual(len(pages), 8)
        self.assertEqual(book.sheetnames, ["Legend"] + [p for n in range(1, len(pages) + 1)
                                                        for p in ("Page_%d" % n, "Plot_%d" % n)])
        for n in range(1, len(pages) + 1):
            page = book["Page_%d" % n]
            names = [page.cell(4, c).value for c in range(1, page.max_column + 1, 2) if page.cell(4, c).value]
            self.assertEqual([s[0] for s in series_of(charts["Plot_%d" % n])], names)
        # Asking for graphs by number; a bad list is a usage error.
        only = os.path.join(folder, "two.xlsx")
        out = subprocess.run([TARNE, "export", data, "--no-run", "--graphs", "4,7", "--out", only])
        self.assertEqual(out.returncode, 0)
        self.assertEqual(openpyxl.load_workbook(only)["Legend"]["C4"].value, "Axial Load vs Settlement")
        self.assertEqual(subprocess.run([TARNE, "export", data, "--graphs", "11"]).returncode, 2)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
