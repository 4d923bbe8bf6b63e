// SPDX-License-Identifier: MIT
#pragma once
// What poppler's command-line tools read from a PDF file: its pages' text, its
// information, fonts and images, and what qpdf finds wrong with it. Tests
// skip when the tools are missing.
#include <QImage>
#include <QString>
#include <QStringList>

// Whether pdfinfo, pdftotext, pdffonts, pdfimages, pdftoppm, pdftocairo and qpdf can be run.
bool PdfToolsInstalled();
// What qpdf --check finds wrong with a file's structure, streams and content
// (its report), or an empty string when nothing.
QString PdfCheckProblems(const QString& pdf);
// The text of each page, in order (pdftotext, reading order).
QStringList PdfPageTexts(const QString& pdf);
// The structure tree with each element's text, as pdfinfo -struct-text
// lists it (one line an element, indented by depth); empty when untagged.
QString PdfStructText(const QString& pdf);
// The file's objects as qpdf --json shows them (text strings as "u:...").
QString PdfJson(const QString& pdf);
// A value of pdfinfo's report, e.g. "Pages" or "Page size".
QString PdfInfo(const QString& pdf, const QString& key);
// The rows of pdffonts or of pdfimages -list, headings left out.
QStringList PdfFonts(const QString& pdf);
QStringList PdfImages(const QString& pdf);
// The unpacked size of every font program embedded in the file (TrueType
// /Length1), in bytes: a subset is a small part of its font file.
QList<qint64> EmbeddedFontSizes(const QString& pdf);
// Page Page (from 1) of a PDF as pdftoppm renders it at Dpi, or a null image;
// with Cairo, as pdftocairo does (poppler's own renderer leaves out glyphs
// over about 1,500 points, from any writer). What the renderer reports on
// its error output goes to Errors where given.
QImage RenderPdfPage(const QString& pdf, int page, int dpi, bool cairo = false, QString* errors = nullptr);
// The share of pixels of A that no pixel of B within one pixel comes near in
// colour (Threshold in a channel), among those either image marks (not
// white). Edges that two renderers smooth or snap differently match; a shape
// moved, missing or in another colour does not.
double DifferingShare(const QImage& a, const QImage& b, int threshold);
