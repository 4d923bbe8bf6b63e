#!/usr/bin/env python3
"""Sums up a leaves_bench JSON report against the layout targets."""
import json
import re
import sys
from statistics import median

SIZES = (1, 10, 100, 1000)
OURS, QT = "BM_JustifiedProse", "BM_QTextDocumentProse"
TABLE_OURS, TABLE_QT = "BM_LedgerTable", "BM_QTextDocumentLedger"


def load(path):
    """{(family, arg): {counter: median over repetitions}}"""
    runs = {}
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred"):
                continue
            m = re.match(r"([^/]+)(?:/(\d+))?", b["name"])
            key = (m.group(1), int(m.group(2)) if m.group(2) else None)
            runs.setdefault(key, []).append(b)
    counters = ("time_per_page", "pages_per_s", "bytes_per_page", "pixel_buffers", "bytes_per_page_beside_pixels",
                "pdf_bytes", "seconds_per_paint", "real_time", "pages")
    return {k: {c: median(r[c] for r in v) for c in counters if c in v[0]} for k, v in runs.items()}


def table_summary(runs):
    """The ledger: columned rows against a QTextDocument table."""
    if (TABLE_OURS, None) not in runs or (TABLE_QT, None) not in runs:
        return False
    ours, qt = runs[(TABLE_OURS, None)], runs[(TABLE_QT, None)]
    speedup = qt["time_per_page"] / ours["time_per_page"]
    bytes_per_page = round(ours["bytes_per_page"])
    verdict = lambda ok: "met" if ok else "MISSED"
    print(f"table time per page (us): TLeaves {ours['time_per_page'] * 1e6:.1f}, "
          f"QTextDocument {qt['time_per_page'] * 1e6:.1f}")
    print(f"table speedup target >= 20x: {verdict(speedup >= 20)}")
    print(f"table bytes per page target < 24576: {verdict(bytes_per_page < 24576)}")
    print(f"table layout speedup vs QTextDocument: {speedup:.1f} x")
    print(f"table recorded bytes per page: {bytes_per_page}")
    return True


def pdf_export(runs):
    """PDF export against QTextDocument::print, when both ran: writing pages
    laid out beforehand, and from the text (layout and writing)."""
    pairs = {"writing": ("BM_PdfExport", "BM_QTextDocumentPdf"),
             "from text": ("BM_PdfFromText", "BM_QTextDocumentPdfFromText")}
    speedups = {}
    for label, (ours, qt) in pairs.items():
        if (ours, 100) in runs and (qt, 100) in runs:
            o, q = runs[(ours, 100)], runs[(qt, 100)]
            speedups[label] = q["time_per_page"] / o["time_per_page"]
            print(f"pdf {label}, time per page (us): TLeaves {o['time_per_page'] * 1e6:.0f}, "
                  f"QTextDocument {q['time_per_page'] * 1e6:.0f} ({speedups[label]:.1f} x)")
    if "writing" not in speedups:
        return
    ratio = runs[("BM_PdfExport", 100)]["pdf_bytes"] / runs[("BM_QTextDocumentPdf", 100)]["pdf_bytes"]
    verdict = lambda ok: "met" if ok else "MISSED"
    print(f"pdf export speedup target >= 2.5x: {verdict(speedups['writing'] >= 2.5)}")
    print(f"pdf bytes ratio target <= 0.75: {verdict(ratio <= 0.75)}")
    print(f"pdf export speedup vs QTextDocument: {speedups['writing']:.1f} x")
    if "from text" in speedups:
        print(f"pdf from text speedup vs QTextDocument: {speedups['from text']:.1f} x")
    print(f"pdf bytes ratio vs QTextDocument: {ratio:.2f}")


def preview(runs):
    """The preview's paint of one dense page, beside QTextDocument's."""
    ms = lambda fam, z: runs[(fam, z)]["seconds_per_paint"] * 1e3
    zooms = [z for z in (50, 100, 200) if ("BM_PreviewPaint", z) in runs]
    for z in zooms:
        print(f"preview paint ms at {z}%: {ms('BM_PreviewPaint', z):.2f}")
        if ("BM_QTextDocumentPaint", z) in runs:
            print(f"QTextDocument paint ms at {z}%: {ms('BM_QTextDocumentPaint', z):.2f}")
    if 200 in zooms:
        print(f"preview paint target < 4 ms at 200%: {'met' if ms('BM_PreviewPaint', 200) < 4 else 'MISSED'}")
        if ("BM_QTextDocumentPaint", 200) in runs:
            speedup = ms("BM_QTextDocumentPaint", 200) / ms("BM_PreviewPaint", 200)
            print(f"preview paint speedup vs QTextDocument: {speedup:.2f} x")


def report_program(runs):
    """`leaves pdf` of the ledger program against HTML converters, as whole processes."""
    if ("BM_ReportProgramPdf", None) not in runs:
        return
    ours = runs[("BM_ReportProgramPdf", None)]
    converters = {name: runs[(fam, None)]["real_time"] for name, fam in
                  (("wkhtmltopdf", "BM_WkhtmltopdfLedger"), ("weasyprint", "BM_WeasyprintLedger")) if (fam, None) in runs}
    print(f"report program to pdf, ms per run: leaves {ours['real_time']:.0f}" +
          "".join(f", {name} {ms:.0f}" for name, ms in converters.items()))
    if converters:
        speedup = min(converters.values()) / ours["real_time"]
        print(f"report program speedup target >= 20x: {'met' if speedup >= 20 else 'MISSED'}")
        print(f"report program to pdf speedup vs fastest html converter: {speedup:.1f} x")
    print(f"report program to pdf ms per page: {ours['real_time'] / ours['pages']:.2f}")


def main(path):
    runs = load(path)
    report_program(runs)
    table_summary(runs)
    pdf_export(runs)
    preview(runs)
    if not any(fam in (OURS, QT) for fam, _ in runs):
        return  # a run filtered to other benchmarks
    missing = [f"{fam}/{n}" for fam in (OURS, QT) for n in SIZES if (fam, n) not in runs]
    if missing:
        sys.exit("missing results: " + ", ".join(missing))
    us = lambda fam, n: runs[(fam, n)]["time_per_page"] * 1e6

    if ("BM_EmptyPages", None) in runs:
        print(f"empty pages: {runs[('BM_EmptyPages', None)]['time_per_page'] * 1e9:.0f} ns per page")
    print("time per page (us):   " + "".join(f"{n:>10}" for n in SIZES))
    for label, fam in (("TLeaves", OURS), ("QTextDocument", QT)):
        print(f"  {label:<19}" + "".join(f"{us(fam, n):>10.1f}" for n in SIZES))
    print("pages per second:     " + "".join(f"{n:>10}" for n in SIZES))
    for label, fam in (("TLeaves", OURS), ("QTextDocument", QT)):
        print(f"  {label:<19}" + "".join(f"{runs[(fam, n)]['pages_per_s']:>10.0f}" for n in SIZES))

    long_sizes = [n for n in (1, 10, 100) if ("BM_OneLongParagraph", n) in runs]
    if long_sizes:
        long_us = [us("BM_OneLongParagraph", n) for n in long_sizes]
        print("one long paragraph, time per page (us): " +
              ", ".join(f"{n} pages {t:.1f}" for n, t in zip(long_sizes, long_us)) +
              f" (max/min {max(long_us) / min(long_us):.2f})")

    ours = [us(OURS, n) for n in SIZES]
    spread = max(ours) / min(ours)
    speedup = us(QT, 100) / us(OURS, 100)
    bytes_per_page = round(runs[(OURS, 1000)]["bytes_per_page"])
    verdict = lambda ok: "met" if ok else "MISSED"
    print(f"per-page time flat within 25 %: max/min {spread:.2f} ({verdict(spread <= 1.25)})")
    print(f"speedup target >= 10x: {verdict(speedup >= 10)}")
    print(f"bytes per page target <= 16384: {verdict(bytes_per_page <= 16384)}")
    group = lambda n: runs.get(("BM_GroupEndOnAFullPage", n), {}).get("real_time")
    if group(100) and group(100000):
        print(f"group end on a 100000-op page vs a 100-op page: {group(100000) / group(100):.2f}")
    print(f"layout speedup vs QTextDocument: {speedup:.1f}x")
    print(f"recorded bytes per page: {bytes_per_page}")

    for n in (10, 1000):
        bitmap = runs.get(("BM_SharedBitmapPages", n))
        if bitmap:
            print(f"shared bitmap, {n} pages, pixel buffers held: {bitmap['pixel_buffers']:.0f}")
            print(f"shared bitmap, {n} pages, bytes per page beside the pixels: "
                  f"{bitmap['bytes_per_page_beside_pixels']:.0f}")


if __name__ == "__main__":
    main(sys.argv[1])
