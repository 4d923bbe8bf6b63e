<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Leaves</name>
    <message>
        <source>Columns overlap!</source>
        <translation>Spalten überlappen sich!</translation>
    </message>
    <message>
        <source>Cannot search a document that is being written: call EndDoc first.</source>
        <translation>Ein Dokument, das noch geschrieben wird, kann nicht durchsucht werden: zuerst EndDoc aufrufen.</translation>
    </message>
    <message>
        <source>Group already started!</source>
        <translation>Gruppe bereits begonnen!</translation>
    </message>
    <message>
        <source>Header and footer leave no room for text</source>
        <translation>Kopf- und Fußzeile lassen keinen Platz für Text</translation>
    </message>
    <message>
        <source>The printer reported an unusable page.</source>
        <translation>Der Drucker hat eine unbrauchbare Seite gemeldet.</translation>
    </message>
    <message>
        <source>The paper is not valid.</source>
        <translation>Das Papierformat ist ungültig.</translation>
    </message>
    <message>
        <source>TLeaves needs a window as its owner.</source>
        <translation>TLeaves braucht ein Fenster als Besitzer.</translation>
    </message>
    <message>
        <source>Margins leave no room for text</source>
        <translation>Die Ränder lassen keinen Platz für Text</translation>
    </message>
    <message>
        <source>No document is open: call BeginDoc first.</source>
        <translation>Kein Dokument ist geöffnet: zuerst BeginDoc aufrufen.</translation>
    </message>
    <message>
        <source>Margins must not be negative</source>
        <translation>Ränder dürfen nicht negativ sein</translation>
    </message>
    <message>
        <source>A5 (210 x 148mm)</source>
        <translation>A5 (210 x 148 mm)</translation>
    </message>
    <message>
        <source>A4 (297 x 210mm)</source>
        <translation>A4 (297 x 210 mm)</translation>
    </message>
    <message>
        <source>Letter (11 x 8½&quot;)</source>
        <translation>Letter (11 x 8½ Zoll)</translation>
    </message>
    <message>
        <source>Legal (14 x 8½&quot;)</source>
        <translation>Legal (14 x 8½ Zoll)</translation>
    </message>
    <message>
        <source>A3 (420 x 297mm)</source>
        <translation>A3 (420 x 297 mm)</translation>
    </message>
    <message>
        <source>A5 (148 x 210mm)</source>
        <translation>A5 (148 x 210 mm)</translation>
    </message>
    <message>
        <source>A4 (210 x 297mm)</source>
        <translation>A4 (210 x 297 mm)</translation>
    </message>
    <message>
        <source>Letter (8½ x 11&quot;)</source>
        <translation>Letter (8½ x 11 Zoll)</translation>
    </message>
    <message>
        <source>Legal (8½ x 14&quot;)</source>
        <translation>Legal (8½ x 14 Zoll)</translation>
    </message>
    <message>
        <source>A3 (297 x 420mm)</source>
        <translation>A3 (297 x 420 mm)</translation>
    </message>
    <message>
        <source>%1 document</source>
        <extracomment>The title of a print job, and of a PDF written to a pipe, when the document has none: %1 is the application&apos;s name.</extracomment>
        <translation>Dokument von %1</translation>
    </message>
    <message>
        <source>No printer driver is currently installed.</source>
        <translation>Derzeit ist kein Druckertreiber installiert.</translation>
    </message>
    <message>
        <source>Unknown paper</source>
        <translation>Unbekanntes Papier</translation>
    </message>
    <message>
        <source>Custom (%1 x %2mm)</source>
        <translation>Benutzerdefiniert (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>There is no page %1.</source>
        <translation>Es gibt keine Seite %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: there are no pages in the range.</source>
        <translation>%1 kann nicht geschrieben werden: Der Bereich enthält keine Seiten.</translation>
    </message>
    <message>
        <source>Cannot write %1: there is no page %2.</source>
        <translation>%1 kann nicht geschrieben werden: Es gibt keine Seite %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Tabs stops must be greater than 0.</source>
        <translation>Tabulatorpositionen müssen größer als 0 sein.</translation>
    </message>
    <message>
        <source>Tabs stops must be in ascending order</source>
        <translation>Tabulatorpositionen müssen in aufsteigender Reihenfolge stehen</translation>
    </message>
    <message>
        <source>GetTextExtentExPointA WinApi error in TLeaves</source>
        <translation>GetTextExtentExPointA-WinApi-Fehler in TLeaves</translation>
    </message>
    <message>
        <source>The cell padding must be 0 to %1 millimetres</source>
        <translation>Der Zellenabstand muss 0 bis %1 Millimeter betragen</translation>
    </message>
    <message>
        <source>The barcode&apos;s rectangle is empty</source>
        <translation>Das Rechteck des Strichcodes ist leer</translation>
    </message>
    <message>
        <source>An EAN-13 barcode needs 12 or 13 digits</source>
        <translation>Ein EAN-13-Strichcode braucht 12 oder 13 Ziffern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag</source>
        <translation>&quot;%1&quot; ist keine Sprachkennung</translation>
    </message>
    <message>
        <source>The barcode data is refused: %1</source>
        <translation>Die Strichcodedaten werden abgelehnt: %1</translation>
    </message>
    <message>
        <source>A bookmark needs a title.</source>
        <translation>Ein Lesezeichen braucht einen Titel.</translation>
    </message>
    <message>
        <source>A bookmark&apos;s level must be 1 to %1, not %2.</source>
        <translation>Die Ebene eines Lesezeichens muss 1 bis %1 sein, nicht %2.</translation>
    </message>
    <message>
        <source>A link opens only http, https and mailto URLs, such as &quot;https://example.org/&quot; or &quot;mailto:office@example.org&quot;; &quot;%1&quot; is none.</source>
        <translation>Ein Link öffnet nur http-, https- und mailto-URLs wie &quot;https://example.org/&quot; oder &quot;mailto:office@example.org&quot;; &quot;%1&quot; ist keine davon.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>Open %1 in another program?</source>
        <translation>%1 in einem anderen Programm öffnen?</translation>
    </message>
    <message>
        <source>There is no text on this page to make a link of.</source>
        <translation>Auf dieser Seite steht kein Text, aus dem ein Link werden könnte.</translation>
    </message>
</context>
<context>
    <name>LeavesCommand</name>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>; did you mean %1?</source>
        <translation>; meinten Sie %1?</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <source>; did you mean &quot;%1&quot;?</source>
        <translation>; meinten Sie &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>no report program given</source>
        <translation>kein Berichtsprogramm angegeben</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 does not apply to &quot;%2&quot;</source>
        <translation>%1 gilt nicht für &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--output needs a path</source>
        <translation>--output braucht einen Pfad</translation>
    </message>
    <message>
        <source>--paper: unknown paper &quot;%1&quot;; known are %2</source>
        <translation>--paper: unbekanntes Papier &quot;%1&quot;; bekannt sind %2</translation>
    </message>
    <message>
        <source>--dpi must be a whole number from 10 to 2400</source>
        <translation>--dpi muss eine ganze Zahl von 10 bis 2400 sein</translation>
    </message>
    <message>
        <source>--copies must be a whole number from 1 to 999</source>
        <translation>--copies muss eine ganze Zahl von 1 bis 999 sein</translation>
    </message>
    <message>
        <source>no display is available (set DISPLAY), or write the pages with &quot;leaves pdf&quot; or &quot;leaves png&quot;</source>
        <translation>keine Anzeige verfügbar (DISPLAY setzen), oder die Seiten mit &quot;leaves pdf&quot; oder &quot;leaves png&quot; schreiben</translation>
    </message>
    <message>
        <source>Try &apos;leaves --help&apos;.</source>
        <translation>Siehe &apos;leaves --help&apos;.</translation>
    </message>
    <message>
        <source>--pages &quot;%1&quot; has an empty part</source>
        <translation>--pages &quot;%1&quot; hat einen leeren Teil</translation>
    </message>
    <message>
        <source>--pages: &quot;%1&quot; is not a page number or a range such as 2-5</source>
        <translation>--pages: &quot;%1&quot; ist keine Seitenzahl und kein Bereich wie 2-5</translation>
    </message>
    <message>
        <source>--pages: &quot;%1&quot; names page 0; pages count from 1</source>
        <translation>--pages: &quot;%1&quot; nennt Seite 0; Seiten zählen ab 1</translation>
    </message>
    <message>
        <source>--pages: &quot;%1&quot; is reversed; write %2-%3</source>
        <translation>--pages: &quot;%1&quot; ist umgekehrt; schreiben Sie %2-%3</translation>
    </message>
    <message>
        <source>--pages: page %1 is past the end; the report has %2 page</source>
        <translation>--pages: Seite %1 liegt hinter dem Ende; der Bericht hat %2 Seite</translation>
    </message>
    <message>
        <source>--pages: page %1 is past the end; the report has %2 pages</source>
        <translation>--pages: Seite %1 liegt hinter dem Ende; der Bericht hat %2 Seiten</translation>
    </message>
    <message>
        <source>--pages: page %1 is named twice</source>
        <translation>--pages: Seite %1 ist doppelt genannt</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Schreiben auf die Standardausgabe nicht möglich: %1</translation>
    </message>
    <message>
        <source>page %1 is too large at %2 dpi (%3 x %4 pixels)</source>
        <translation>Seite %1 ist bei %2 dpi zu groß (%3 x %4 Pixel)</translation>
    </message>
    <message>
        <source>Cannot encode a PNG: %1</source>
        <translation>PNG kann nicht kodiert werden: %1</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder: %1</source>
        <translation>Temporärer Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Cannot read back %1</source>
        <translation>%1 kann nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>%1 is the report program itself; choose another output</source>
        <translation>%1 ist das Berichtsprogramm selbst; wählen Sie eine andere Ausgabe</translation>
    </message>
    <message>
        <source>Standard output takes one PNG; choose its page with --pages.</source>
        <translation>Die Standardausgabe nimmt ein einziges PNG auf; wählen Sie seine Seite mit --pages.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder cannot be made.</source>
        <translation>%1 kann nicht geschrieben werden: Der Ordner lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>Cannot write %1: the page could not be moved in.</source>
        <translation>%1 kann nicht geschrieben werden: Die Seite ließ sich nicht hineinverschieben.</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>-o FILE is needed for a program read from standard input: standard output is a terminal</source>
        <translation>-o DATEI ist für ein von der Standardeingabe gelesenes Programm nötig: Die Standardausgabe ist ein Terminal</translation>
    </message>
    <message>
        <source>words needs --dictionary FILE: no word list is installed</source>
        <translation>words braucht --dictionary DATEI: Es ist keine Wortliste installiert</translation>
    </message>
    <message>
        <source>laying out page %1</source>
        <translation>setze Seite %1</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>schreibe %1</translation>
    </message>
    <message>
        <source>wrote %1 to %2</source>
        <translation>%1 nach %2 geschrieben</translation>
    </message>
    <message>
        <source>writing page %1 of %2</source>
        <translation>schreibe Seite %1 von %2</translation>
    </message>
    <message>
        <source>printed %1 on %2</source>
        <translation>%1 auf %2 gedruckt</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>Schreiben auf die Standardausgabe nicht möglich.</translation>
    </message>
    <message>
        <source>--param needs NAME=VALUE, not &quot;%1&quot;</source>
        <translation>--param braucht NAME=WERT, nicht „%1“</translation>
    </message>
    <message>
        <source>--param %1 is given twice</source>
        <translation>--param %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 and %2 would both write %3; rename one</source>
        <translation>%1 und %2 würden beide %3 schreiben; benennen Sie eines um</translation>
    </message>
    <message>
        <source>%1 report</source>
        <translation>%1 Bericht</translation>
    </message>
    <message>
        <source>%1 reports</source>
        <translation>%1 Berichte</translation>
    </message>
    <message>
        <source>the worker process ended (%1)</source>
        <translation>der Arbeitsprozess endete (%1)</translation>
    </message>
    <message>
        <source>exit status 0</source>
        <translation>Exit-Status 0</translation>
    </message>
    <message>
        <source>a worker process ended with %1</source>
        <translation>ein Arbeitsprozess endete mit %1</translation>
    </message>
    <message>
        <source>
Many reports in one run (pdf, png):
  leaves pdf A.json B.json ... --output-dir DIR [--jobs N]
      --output-dir DIR  write each program&apos;s output into DIR: NAME.pdf, or the
                        folder NAME for png, NAME being the program&apos;s file name
                        without .json (two programs may not share a NAME)
      --jobs N          worker processes (default: one a processor core)
A report that fails is named with its message and the others go on; the exit
status is then 1, with the list of the failed programs.
</source>
        <translation>
Viele Berichte in einem Lauf (pdf, png):
  leaves pdf A.json B.json ... --output-dir DIR [--jobs N]
      --output-dir DIR  die Ausgabe jedes Programms in DIR schreiben: NAME.pdf oder
                        für png den Ordner NAME, wobei NAME der Dateiname des
                        Programms ohne .json ist (zwei Programme dürfen keinen NAME teilen)
      --jobs N          Arbeitsprozesse (Vorgabe: einer je Prozessorkern)
Ein Bericht, der fehlschlägt, wird mit seiner Meldung genannt, und die anderen
laufen weiter; der Exit-Status ist dann 1, mit der Liste der fehlgeschlagenen Programme.
</translation>
    </message>
    <message>
        <source>--output-dir needs a folder</source>
        <translation>--output-dir braucht einen Ordner</translation>
    </message>
    <message>
        <source>--output and --output-dir exclude each other</source>
        <translation>--output und --output-dir schließen einander aus</translation>
    </message>
    <message>
        <source>--output-dir takes program files, not standard input</source>
        <translation>--output-dir nimmt Programmdateien, nicht die Standardeingabe</translation>
    </message>
    <message>
        <source>--jobs needs --output-dir</source>
        <translation>--jobs braucht --output-dir</translation>
    </message>
    <message>
        <source>--jobs must be a whole number from 1 to 1024</source>
        <translation>--jobs muss eine ganze Zahl von 1 bis 1024 sein</translation>
    </message>
    <message>
        <source>Cannot start a worker process: %1</source>
        <translation>Ein Arbeitsprozess lässt sich nicht starten: %1</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>Exit-Status %1</translation>
    </message>
    <message>
        <source>%1 of %2 reports done</source>
        <translation>%1 von %2 Berichten fertig</translation>
    </message>
    <message>
        <source>%1 of %2 reports failed:</source>
        <translation>%1 von %2 Berichten fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Usage: leaves COMMAND REPORT.json [OPTIONS]
Lays out a report program (a JSON file of calls on the report engine) and
writes, prints, previews or checks its pages. REPORT.json may be &apos;-&apos; for
standard input.

Commands:
  pdf      write the pages to one PDF file        (-o FILE, default REPORT.pdf;
           for a program on standard input, standard output unless it is a terminal;
           --tagged)
  png      write one PNG file a page into a folder (-o DIR, default .; --dpi N)
  print    print the pages as one job             (--printer QUEUE, --copies N, --duplex)
  preview  show the pages in a window with paging and zoom
  words    list the words a dictionary lacks, with their pages
           (--dictionary FILE, default: the word list installed with leaves)

Options:
  -o, --output PATH     the PDF file or PNG folder; &apos;-&apos; for standard output
                        (png: one page only)
      --pages LIST      pages to use: numbers and ranges, e.g. 2-5,9 or 7-
      --paper NAME      paper for the report instead of the program&apos;s own:
                        A3, A4, A5, A6, B4, B5, Letter, Legal, Executive, Tabloid
      --landscape       lay the pages out in landscape
      --dpi N           pixels per inch of the PNG files (default 96)
      --title TEXT        the document&apos;s title (pdf, print; default: the program&apos;s,
                        else the PDF file&apos;s name)
      --author TEXT, --subject TEXT, --keywords TEXT
                        the PDF&apos;s author, subject and keywords
      --pdfa            write PDF/A-2b, for archiving
      --printer QUEUE   the print queue (default: the system&apos;s default)
      --copies N        copies to print (default 1)
      --duplex          print on both sides of the sheet (long edge)
      --tagged          a tagged PDF: its paragraphs, headings, tables and
                        pictures for assistive technology
      --dictionary FILE the word list, one word a line
      --param NAME=VALUE  a value for the program&apos;s parameter NAME (repeatable)
  -q, --quiet           no summary and no progress on standard error
  -h, --help            show this help and leave
      --version         show the version and leave
Options take their value as the next argument, joined (-oFILE) or after &apos;=&apos;
(--output=FILE); &apos;--&apos; ends the options.

Exit status: 0 done, 1 the run failed (output, printer), 2 bad arguments or a
bad report program (the message gives FILE:LINE:COLUMN and the call).
An output file appears complete or not at all.
</source>
        <translation>Aufruf: leaves BEFEHL BERICHT.json [OPTIONEN]
Setzt ein Berichtsprogramm (eine JSON-Datei mit Aufrufen an die Berichts-Engine) und
schreibt, druckt, zeigt oder prüft seine Seiten. BERICHT.json darf &apos;-&apos; für die
Standardeingabe sein.

Befehle:
  pdf      die Seiten in eine PDF-Datei schreiben  (-o DATEI, Vorgabe BERICHT.pdf;
           für ein Programm von der Standardeingabe die Standardausgabe, außer sie ist ein Terminal;
           --tagged)
  png      je Seite eine PNG-Datei in einen Ordner schreiben (-o ORDNER, Vorgabe .; --dpi N)
  print    die Seiten als einen Auftrag drucken    (--printer DRUCKER, --copies N, --duplex)
  preview  die Seiten in einem Fenster mit Blättern und Zoom zeigen
  words    die Wörter, die einem Wörterbuch fehlen, mit ihren Seiten auflisten
           (--dictionary DATEI, Vorgabe: die mit leaves installierte Wortliste)

Optionen:
  -o, --output PFAD      die PDF-Datei oder der PNG-Ordner; &apos;-&apos; für die Standardausgabe
                         (png: nur eine Seite)
      --pages LISTE      zu verwendende Seiten: Nummern und Bereiche, z. B. 2-5,9 oder 7-
      --paper NAME       Papier für den Bericht statt des im Programm genannten:
                         A3, A4, A5, A6, B4, B5, Letter, Legal, Executive, Tabloid
      --landscape        die Seiten im Querformat setzen
      --dpi N            Pixel pro Zoll der PNG-Dateien (Vorgabe 96)
      --title TEXT         der Titel des Dokuments (pdf, print; Vorgabe: der des Programms,
                         sonst der Name der PDF-Datei)
      --author TEXT, --subject TEXT, --keywords TEXT
                         Autor, Thema und Stichwörter des PDF
      --pdfa             PDF/A-2b schreiben, zur Archivierung
      --printer DRUCKER  die Druckwarteschlange (Vorgabe: die des Systems)
      --copies N         Anzahl der Exemplare (Vorgabe 1)
      --duplex           beidseitig drucken (lange Kante)
      --tagged           ein getaggtes PDF: seine Absätze, Überschriften, Tabellen und
                         Bilder für assistive Technologien
      --dictionary DATEI die Wortliste, ein Wort je Zeile
      --param NAME=WERT  ein Wert für den Parameter NAME des Programms (wiederholbar)
  -q, --quiet            keine Zusammenfassung und kein Fortschritt auf der Standardfehlerausgabe
  -h, --help             diese Hilfe zeigen und beenden
      --version          die Version zeigen und beenden
Optionen nehmen ihren Wert als nächstes Argument, direkt angehängt (-oDATEI) oder nach &apos;=&apos;
(--output=DATEI); &apos;--&apos; beendet die Optionen.

Rückgabewert: 0 erledigt, 1 der Lauf schlug fehl (Ausgabe, Drucker), 2 falsche Argumente
oder ein fehlerhaftes Berichtsprogramm (die Meldung nennt DATEI:ZEILE:SPALTE und den Aufruf).
Eine Ausgabedatei entsteht vollständig oder gar nicht.
</translation>
    </message>
</context>
<context>
    <name>LeavesData</name>
    <message>
        <source>A decimal result is too large: it has more than 18 digits.</source>
        <translation>Ein Dezimalergebnis ist zu groß: Es hat mehr als 18 Stellen.</translation>
    </message>
    <message>
        <source>A decimal is divided by zero.</source>
        <translation>Eine Dezimalzahl wird durch null geteilt.</translation>
    </message>
    <message>
        <source>%1: column &quot;%2&quot; holds a value of type %3 here and of type %4 at %5; declare its type under &quot;columns&quot;</source>
        <translation>%1: Spalte „%2“ enthält hier einen Wert vom Typ %3 und bei %5 einen vom Typ %4; geben Sie ihren Typ unter &quot;columns&quot; an</translation>
    </message>
    <message>
        <source>%1: column &quot;%2&quot;: &quot;%3&quot; is not of type %4</source>
        <translation>%1: Spalte „%2“: „%3“ ist nicht vom Typ %4</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>der Text ist kein UTF-8</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>ein Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>Text nach dem schließenden Anführungszeichen eines Feldes</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field; quote the field and double the quote</source>
        <translation>ein Anführungszeichen in einem Feld ohne Anführungszeichen; setzen Sie das Feld in Anführungszeichen und verdoppeln Sie das Zeichen</translation>
    </message>
    <message>
        <source>a carriage return inside an unquoted field</source>
        <translation>ein Wagenrücklauf in einem Feld ohne Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 Felder, wo die Kopfzeile %2 hat</translation>
    </message>
    <message>
        <source>the Qt SQL driver %1 is not installed</source>
        <translation>der Qt-SQL-Treiber %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>cannot open the database</source>
        <translation>die Datenbank lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the query is refused</source>
        <translation>die Abfrage wird abgelehnt</translation>
    </message>
    <message>
        <source>the query uses :%1, which is no parameter</source>
        <translation>die Abfrage verwendet :%1, das kein Parameter ist</translation>
    </message>
    <message>
        <source>the query failed</source>
        <translation>die Abfrage ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>row %1, column &quot;%2&quot;: &quot;%3&quot; is not of type %4</source>
        <translation>Zeile %1, Spalte „%2“: „%3“ ist nicht vom Typ %4</translation>
    </message>
    <message>
        <source>%1: no such database file</source>
        <translation>%1: keine solche Datenbankdatei</translation>
    </message>
    <message>
        <source>the connection is not a list of keyword=value pairs (&quot;host=/run/postgresql dbname=sales&quot;)</source>
        <translation>die Verbindung ist keine Liste von Paaren Schlüsselwort=Wert (&quot;host=/run/postgresql dbname=sales&quot;)</translation>
    </message>
    <message>
        <source>the connection holds a password, which a report program must not carry: put it in ~/.pgpass or PGPASSWORD instead</source>
        <translation>die Verbindung enthält ein Passwort, das ein Berichtsprogramm nicht tragen darf: legen Sie es stattdessen in ~/.pgpass oder PGPASSWORD ab</translation>
    </message>
    <message>
        <source>the connection&apos;s %1 holds a &apos;;&apos;</source>
        <translation>%1 der Verbindung enthält ein „;“</translation>
    </message>
    <message>
        <source>a value of type %1 cannot be printed as %2</source>
        <translation>ein Wert vom Typ %1 lässt sich nicht als %2 ausgeben</translation>
    </message>
    <message>
        <source>the format &quot;text&quot; takes no argument</source>
        <translation>das Format &quot;text&quot; nimmt kein Argument</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the digits after the point must be 0 to %2</source>
        <translation>„%1“: die Stellen nach dem Komma müssen 0 bis %2 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the date pattern is empty</source>
        <translation>„%1“: das Datumsmuster ist leer</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; known are text, number, number:N, money, money:N, date, date:PATTERN</source>
        <translation>unbekanntes Format „%1“; bekannt sind text, number, number:N, money, money:N, date, date:MUSTER</translation>
    </message>
    <message>
        <source>Row %1, column &quot;%2&quot;: &quot;%3&quot; is not %4.</source>
        <translation>Zeile %1, Spalte &quot;%2&quot;: &quot;%3&quot; ist nicht %4.</translation>
    </message>
    <message>
        <source>1 field where the header has %1</source>
        <translation>1 Feld, wo die Kopfzeile %1 hat</translation>
    </message>
</context>
<context>
    <name>LeavesDemo</name>
    <message>
        <source>Write the sample report to &lt;file&gt; as PDF and list its unknown words, without opening a window (works without a display).</source>
        <translation>Den Beispielbericht als PDF nach &lt;file&gt; schreiben und seine unbekannten Wörter auflisten, ohne ein Fenster zu öffnen (geht ohne Anzeige).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--export-pdf needs a file name</source>
        <translation>--export-pdf braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>%1; see --help</source>
        <translation>%1; siehe --help</translation>
    </message>
    <message>
        <source>wrote %1 pages to %2</source>
        <translation>%1 Seiten nach %2 geschrieben</translation>
    </message>
    <message>
        <source>no display is available (set DISPLAY), or write the report with --export-pdf FILE</source>
        <translation>keine Anzeige verfügbar (DISPLAY setzen), oder den Bericht mit --export-pdf DATEI schreiben</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>No printer is installed. The report is laid out on this paper, and Save as PDF in the preview writes it to a file.</source>
        <translation>Es ist kein Drucker installiert. Der Bericht wird auf diesem Papier gesetzt, und „Als PDF speichern“ in der Seitenansicht schreibt ihn in eine Datei.</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>TLeaves Demo</source>
        <translation>TLeaves-Demo</translation>
    </message>
    <message>
        <source>Preview &amp;Report</source>
        <translation>&amp;Berichtsvorschau</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>&amp;Druckereinrichtung</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1 on page %2</source>
        <translation>%1 auf Seite %2</translation>
    </message>
    <message>
        <source>The following words weren&apos;t found in the &quot;%1&quot; dictionary ...</source>
        <translation>Die folgenden Wörter wurden im Wörterbuch &quot;%1&quot; nicht gefunden ...</translation>
    </message>
    <message>
        <source>Shows the TLeaves report component: builds a sample report, previews it with paging, zoom and
printing, and lists the report&apos;s words that its dictionary does not hold.
The dictionary is &quot;words.txt&quot; in the current folder, else the first of these that exists:
%1</source>
        <translation>Zeigt die Berichtskomponente TLeaves: erstellt einen Beispielbericht, zeigt ihn in der Seitenansicht mit
Blättern, Zoom und Drucken und listet die Wörter des Berichts auf, die sein Wörterbuch nicht enthält.
Das Wörterbuch ist &quot;words.txt&quot; im aktuellen Ordner, sonst die erste dieser Dateien, die es gibt:
%1</translation>
    </message>
</context>
<context>
    <name>LeavesPlatform</name>
    <message>
        <source>file to open is a directory</source>
        <translation>die zu öffnende Datei ist ein Ordner</translation>
    </message>
    <message>
        <source>file to open is a named pipe</source>
        <translation>die zu öffnende Datei ist eine benannte Pipe</translation>
    </message>
    <message>
        <source>file to open is a character device</source>
        <translation>die zu öffnende Datei ist ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>file to open is a block device</source>
        <translation>die zu öffnende Datei ist ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>file to open is a socket</source>
        <translation>die zu öffnende Datei ist ein Socket</translation>
    </message>
    <message>
        <source>file to open is not a regular file</source>
        <translation>die zu öffnende Datei ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, more than any %2</source>
        <extracomment>%1 is a size in megabytes; %2 what the file holds (&quot;word list&quot;, &quot;image&quot;), as its translation gives it.</extracomment>
        <translation>die Datei ist größer als %1 MB, mehr als %2 je braucht</translation>
    </message>
    <message>
        <source>the input is larger than %1 MB, more than any %2</source>
        <translation>die Eingabe ist größer als %1 MB, mehr als %2 je braucht</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>word list</source>
        <extracomment>What a file too large is more than: &quot;the file is larger than 256 MB, more than any word list&quot;.</extracomment>
        <translation>eine Wortliste</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Datei &quot;%1&quot; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot; as the dictionary: %2</source>
        <translation>&quot;%1&quot; kann nicht als Wörterbuch verwendet werden: %2</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>es ist keine Textdatei</translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>Zeile %1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>no memory for the PDF stream compressor</source>
        <translation>kein Speicher für den Kompressor der PDF-Datenströme</translation>
    </message>
    <message>
        <source>its %1 table is cut short or malformed</source>
        <translation>ihre Tabelle %1 ist abgeschnitten oder fehlerhaft</translation>
    </message>
    <message>
        <source>an object of the document was never written</source>
        <translation>ein Objekt des Dokuments wurde nie geschrieben</translation>
    </message>
    <message>
        <source>the font %1 cannot be embedded: %2</source>
        <translation>die Schrift %1 kann nicht eingebettet werden: %2</translation>
    </message>
    <message>
        <source>The font %1 is embedded whole in the PDF: %2</source>
        <translation>Die Schrift %1 wird vollständig in das PDF eingebettet: %2</translation>
    </message>
    <message>
        <source>its outlines cannot be subset</source>
        <translation>ihre Umrisse lassen sich nicht auf eine Teilmenge reduzieren</translation>
    </message>
    <message>
        <source>it has no outlines</source>
        <translation>sie hat keine Umrisse</translation>
    </message>
    <message>
        <source>its outlines cannot be subset, and whole it would draw its default style, not %1</source>
        <translation>ihre Umrisse lassen sich nicht auf eine Teilmenge reduzieren, und vollständig würde sie ihren Standardschnitt zeichnen, nicht %1</translation>
    </message>
    <message>
        <source>a page has no size or no resolution</source>
        <translation>eine Seite hat keine Größe oder keine Auflösung</translation>
    </message>
    <message>
        <source>There is no default printer currently selected.</source>
        <translation>Derzeit ist kein Standarddrucker ausgewählt.</translation>
    </message>
    <message>
        <source>A print job is already in progress.</source>
        <translation>Ein Druckauftrag läuft bereits.</translation>
    </message>
    <message>
        <source>There is no print queue &quot;%1&quot;.</source>
        <translation>Es gibt keine Druckwarteschlange &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Printing is not in progress.</source>
        <translation>Es läuft kein Druckvorgang.</translation>
    </message>
    <message>
        <source>Cannot print: the CUPS library %1 cannot be loaded (%2).</source>
        <translation>Drucken nicht möglich: Die CUPS-Bibliothek %1 kann nicht geladen werden (%2).</translation>
    </message>
    <message>
        <source>Cannot print: the print service does not answer</source>
        <translation>Drucken nicht möglich: Der Druckdienst antwortet nicht</translation>
    </message>
    <message>
        <source>Cannot print on %1: the print service does not answer</source>
        <translation>Drucken auf %1 nicht möglich: Der Druckdienst antwortet nicht</translation>
    </message>
    <message>
        <source>Cannot print on %1: the print service did not take the job (its spool may be full)</source>
        <translation>Drucken auf %1 nicht möglich: Der Druckdienst hat den Auftrag nicht angenommen (sein Spool-Speicher ist womöglich voll)</translation>
    </message>
    <message>
        <source>Cannot print on %1: %2</source>
        <translation>Drucken auf %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Cannot start the PDF document.</source>
        <translation>Das PDF-Dokument kann nicht begonnen werden.</translation>
    </message>
    <message>
        <source>Cannot start a new page of the PDF document.</source>
        <translation>Im PDF-Dokument kann keine neue Seite begonnen werden.</translation>
    </message>
    <message>
        <source>Cannot complete the PDF document.</source>
        <translation>Das PDF-Dokument kann nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Cannot create the print file %1: %2</source>
        <translation>Die Druckdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the print file %1: %2</source>
        <translation>Die Druckdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The font %1 %2 has no outlines that can be embedded: %3 %4 from %5 stands in</source>
        <translation>Die Schrift %1 %2 hat keine einbettbaren Umrisse: %3 %4 aus %5 springt ein</translation>
    </message>
    <message>
        <source>No fonts are available on this display platform</source>
        <translation>Auf dieser Anzeigeplattform sind keine Schriften verfügbar</translation>
    </message>
    <message>
        <source>PDF/A needs the sRGB colour profile, and none is installed (looked for %1; the package icc-profiles-free provides it)</source>
        <extracomment>%1 lists the files looked for.</extracomment>
        <translation>PDF/A braucht das sRGB-Farbprofil, und keines ist installiert (gesucht: %1; das Paket icc-profiles-free enthält es)</translation>
    </message>
</context>
<context>
    <name>ReportProgram</name>
    <message>
        <source>expected an operator</source>
        <translation>Operator erwartet</translation>
    </message>
    <message>
        <source>the expression is nested deeper than %1 levels</source>
        <translation>der Ausdruck ist tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>expected a number or a name</source>
        <translation>Zahl oder Name erwartet</translation>
    </message>
    <message>
        <source>expected &apos;)&apos;</source>
        <translation>&apos;)&apos; erwartet</translation>
    </message>
    <message>
        <source>the number is too large</source>
        <translation>die Zahl ist zu groß</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a value stored by an earlier call</source>
        <translation>&quot;%1&quot; ist kein von einem früheren Aufruf gespeicherter Wert</translation>
    </message>
    <message>
        <source>the expression&apos;s value is out of range</source>
        <translation>der Wert des Ausdrucks liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>text after the end of the document</source>
        <translation>Text nach dem Ende des Dokuments</translation>
    </message>
    <message>
        <source>expected %1</source>
        <translation>%1 erwartet</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>unexpected end of the document</source>
        <translation>unerwartetes Ende des Dokuments</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>Wert erwartet</translation>
    </message>
    <message>
        <source>expected a key in double quotes</source>
        <translation>Schlüssel in doppelten Anführungszeichen erwartet</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>nicht abgeschlossene Zeichenkette</translation>
    </message>
    <message>
        <source>control character in a string (write it as an escape)</source>
        <translation>Steuerzeichen in einer Zeichenkette (als Escape-Sequenz schreiben)</translation>
    </message>
    <message>
        <source>unknown escape in a string</source>
        <translation>unbekannte Escape-Sequenz in einer Zeichenkette</translation>
    </message>
    <message>
        <source>duplicate key &quot;%1&quot;</source>
        <translation>doppelter Schlüssel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>expected a digit</source>
        <translation>Ziffer erwartet</translation>
    </message>
    <message>
        <source>a number may not start with 0</source>
        <translation>eine Zahl darf nicht mit 0 beginnen</translation>
    </message>
    <message>
        <source>expected four hexadecimal digits after \u</source>
        <translation>vier Hexadezimalziffern nach \u erwartet</translation>
    </message>
    <message>
        <source>a high surrogate without its low half</source>
        <translation>ein hohes Surrogat ohne seine niedrige Hälfte</translation>
    </message>
    <message>
        <source>a low surrogate without its high half</source>
        <translation>ein niedriges Surrogat ohne seine hohe Hälfte</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>der Text ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>Unknown printer: %1</source>
        <translation>Unbekannter Drucker: %1</translation>
    </message>
    <message>
        <source>The layout device cannot print.</source>
        <translation>Das Satzgerät kann nicht drucken.</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 muss %2 sein</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>%1 muss zwischen %2 und %3 liegen</translation>
    </message>
    <message>
        <source> (it is %1)</source>
        <translation> (ist %1)</translation>
    </message>
    <message>
        <source>call %1 (%2)</source>
        <translation>Aufruf %1 (%2)</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 must be a string</source>
        <translation>%1 muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>%1: &apos;{&apos; without its &apos;}&apos;</source>
        <translation>%1: &apos;{&apos; ohne zugehörige &apos;}&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;}&apos; without its &apos;{&apos; (write &quot;}}&quot; for one)</source>
        <translation>%1: &apos;}&apos; ohne zugehörige &apos;{&apos; (für eine einzelne &quot;}}&quot; schreiben)</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 muss true oder false sein</translation>
    </message>
    <message>
        <source>an array of strings</source>
        <translation>ein Array von Zeichenketten</translation>
    </message>
    <message>
        <source>%1 must be one of %2</source>
        <translation>%1 muss eines von %2 sein</translation>
    </message>
    <message>
        <source>%1 must be a colour: a name such as &quot;red&quot; or &quot;#rrggbb&quot;</source>
        <translation>%1 muss eine Farbe sein: ein Name wie &quot;red&quot; oder &quot;#rrggbb&quot;</translation>
    </message>
    <message>
        <source>%1 must be a name of letters, digits and &apos;_&apos;</source>
        <translation>%1 muss ein Name aus Buchstaben, Ziffern und &apos;_&apos; sein</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>eine Zeichenkette</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>unbekanntes Argument %1</translation>
    </message>
    <message>
        <source>an array of four whole numbers [left, top, right, bottom]</source>
        <translation>ein Array von vier ganzen Zahlen [left, top, right, bottom]</translation>
    </message>
    <message>
        <source>an array of two whole numbers [x, y]</source>
        <translation>ein Array von zwei ganzen Zahlen [x, y]</translation>
    </message>
    <message>
        <source>&quot;image&quot; must be a string: a file name or a data URI</source>
        <translation>&quot;image&quot; muss eine Zeichenkette sein: ein Dateiname oder ein Data-URI</translation>
    </message>
    <message>
        <source>an array of at most 20 whole numbers</source>
        <translation>ein Array von höchstens 20 ganzen Zahlen</translation>
    </message>
    <message>
        <source>not a valid SVG drawing</source>
        <translation>keine gültige SVG-Zeichnung</translation>
    </message>
    <message>
        <source>not a PNG, JPEG or SVG image</source>
        <translation>kein PNG-, JPEG- oder SVG-Bild</translation>
    </message>
    <message>
        <source>inline image data must be a base64 data URI (&quot;data:image/png;base64,...&quot;)</source>
        <translation>eingebettete Bilddaten müssen ein Base64-Data-URI sein (&quot;data:image/png;base64,...&quot;)</translation>
    </message>
    <message>
        <source>the inline image data is not valid base64</source>
        <translation>die eingebetteten Bilddaten sind kein gültiges Base64</translation>
    </message>
    <message>
        <source>cannot read the inline image: %1</source>
        <translation>das eingebettete Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a URL; images are read only from files or inline data</source>
        <translation>&quot;%1&quot; ist eine URL; Bilder werden nur aus Dateien oder eingebetteten Daten gelesen</translation>
    </message>
    <message>
        <source>cannot read image &quot;%1&quot;: %2</source>
        <translation>Bild &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;value&quot; must be an array of styles: %1</source>
        <translation>&quot;value&quot; muss ein Array von Stilen sein: %1</translation>
    </message>
    <message>
        <source>&quot;value&quot; names %1 twice</source>
        <translation>&quot;value&quot; nennt %1 zweimal</translation>
    </message>
    <message>
        <source>&quot;value&quot; must name a font</source>
        <translation>&quot;value&quot; muss eine Schrift nennen</translation>
    </message>
    <message>
        <source>&quot;page&quot; must be an object</source>
        <translation>&quot;page&quot; muss ein Objekt sein</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;; known are %2, or [width, height] in mm</source>
        <translation>unbekanntes Papier &quot;%1&quot;; bekannt sind %2 oder [width, height] in mm</translation>
    </message>
    <message>
        <source>a paper name or [width, height] in mm</source>
        <translation>ein Papiername oder [width, height] in mm</translation>
    </message>
    <message>
        <source>&quot;font&quot; must be an object with &quot;name&quot; and &quot;size&quot;</source>
        <translation>&quot;font&quot; muss ein Objekt mit &quot;name&quot; und &quot;size&quot; sein</translation>
    </message>
    <message>
        <source>page font</source>
        <translation>Seitenschrift</translation>
    </message>
    <message>
        <source>; the document begins before the first call and ends after the last</source>
        <translation>; das Dokument beginnt vor dem ersten Aufruf und endet nach dem letzten</translation>
    </message>
    <message>
        <source>; &quot;%1&quot; is a property: {&quot;set&quot;: &quot;%1&quot;, &quot;value&quot;: ...}</source>
        <translation>; &quot;%1&quot; ist eine Eigenschaft: {&quot;set&quot;: &quot;%1&quot;, &quot;value&quot;: ...}</translation>
    </message>
    <message>
        <source>; &quot;%1&quot; is a call: {&quot;call&quot;: &quot;%1&quot;}</source>
        <translation>; &quot;%1&quot; ist ein Aufruf: {&quot;call&quot;: &quot;%1&quot;}</translation>
    </message>
    <message>
        <source>; did you mean &quot;%1&quot;?</source>
        <translation>; meinten Sie &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>call %1: must be an object with &quot;call&quot; or &quot;set&quot;</source>
        <translation>Aufruf %1: muss ein Objekt mit &quot;call&quot; oder &quot;set&quot; sein</translation>
    </message>
    <message>
        <source>call %1: &quot;%2&quot; must be a string</source>
        <translation>Aufruf %1: &quot;%2&quot; muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>call %1 (%2): unknown call</source>
        <translation>Aufruf %1 (%2): unbekannter Aufruf</translation>
    </message>
    <message>
        <source>call %1 (%2): unknown property</source>
        <translation>Aufruf %1 (%2): unbekannte Eigenschaft</translation>
    </message>
    <message>
        <source>malformed JSON: %1</source>
        <translation>fehlerhaftes JSON: %1</translation>
    </message>
    <message>
        <source>a report program is a JSON object with &quot;page&quot; and &quot;calls&quot;</source>
        <translation>ein Berichtsprogramm ist ein JSON-Objekt mit &quot;page&quot; und &quot;calls&quot;</translation>
    </message>
    <message>
        <source>&quot;calls&quot; must be an array</source>
        <translation>&quot;calls&quot; muss ein Array sein</translation>
    </message>
    <message>
        <source>&quot;$schema&quot; must be a string</source>
        <translation>&quot;$schema&quot; muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>missing &quot;calls&quot;</source>
        <translation>&quot;calls&quot; fehlt</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>die Standardeingabe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>end of document</source>
        <translation>Ende des Dokuments</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>image</source>
        <extracomment>What a file too large is more than: &quot;the file is larger than 256 MB, more than any image&quot;.</extracomment>
        <translation>ein Bild</translation>
    </message>
    <message>
        <source>report program</source>
        <extracomment>What a file too large is more than: &quot;the file is larger than 1024 MB, more than any report program&quot;.</extracomment>
        <translation>ein Berichtsprogramm</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; a program has &quot;page&quot;, &quot;locale&quot;, &quot;parameters&quot;, &quot;sources&quot; and &quot;calls&quot;</source>
        <translation>unbekannter Schlüssel „%1“; ein Programm hat &quot;page&quot;, &quot;locale&quot;, &quot;parameters&quot;, &quot;sources&quot; und &quot;calls&quot;</translation>
    </message>
    <message>
        <source>&quot;locale&quot; must name a locale such as &quot;de_DE&quot;, &quot;en_US&quot; or &quot;C&quot;</source>
        <translation>&quot;locale&quot; muss ein Gebietsschema nennen, etwa &quot;de_DE&quot;, &quot;en_US&quot; oder &quot;C&quot;</translation>
    </message>
    <message>
        <source>&quot;parameters&quot; must be an object of name: {&quot;type&quot;: ..., &quot;default&quot;: ...}</source>
        <translation>&quot;parameters&quot; muss ein Objekt aus Name: {&quot;type&quot;: ..., &quot;default&quot;: ...} sein</translation>
    </message>
    <message>
        <source>parameter &quot;%1&quot;</source>
        <translation>Parameter „%1“</translation>
    </message>
    <message>
        <source>%1: a name is letters, digits and &apos;_&apos;, not starting with a digit</source>
        <translation>%1: ein Name besteht aus Buchstaben, Ziffern und „_“ und beginnt nicht mit einer Ziffer</translation>
    </message>
    <message>
        <source>%1: must be an object with &quot;type&quot; and &quot;default&quot;</source>
        <translation>%1: muss ein Objekt mit &quot;type&quot; und &quot;default&quot; sein</translation>
    </message>
    <message>
        <source>&quot;type&quot; must be one of %1</source>
        <translation>&quot;type&quot; muss eines von %1 sein</translation>
    </message>
    <message>
        <source>the value given, &quot;%1&quot;, is not of type %2</source>
        <translation>der angegebene Wert „%1“ ist nicht vom Typ %2</translation>
    </message>
    <message>
        <source>&quot;default&quot; is not of type %1</source>
        <translation>&quot;default&quot; ist nicht vom Typ %1</translation>
    </message>
    <message>
        <source>no value given and no &quot;default&quot;; give one with --param %1=VALUE</source>
        <translation>kein Wert angegeben und kein &quot;default&quot;; geben Sie einen mit --param %1=WERT an</translation>
    </message>
    <message>
        <source>data source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>&quot;separator&quot; must be one character other than a quote or line break</source>
        <translation>&quot;separator&quot; muss ein Zeichen sein, weder Anführungszeichen noch Zeilenumbruch</translation>
    </message>
    <message>
        <source>%1: the file is empty; a CSV source starts with a header row</source>
        <translation>%1: die Datei ist leer; eine CSV-Quelle beginnt mit einer Kopfzeile</translation>
    </message>
    <message>
        <source>%1:%2: the header names column &quot;%3&quot; twice or not at all</source>
        <translation>%1:%2: die Kopfzeile nennt die Spalte „%3“ zweimal oder gar nicht</translation>
    </message>
    <message>
        <source>%1: the rows must be an array of objects</source>
        <translation>%1: die Zeilen müssen ein Array von Objekten sein</translation>
    </message>
    <message>
        <source>%1: a row must be an object of column: value</source>
        <translation>%1: eine Zeile muss ein Objekt aus Spalte: Wert sein</translation>
    </message>
    <message>
        <source>%1: column &quot;%2&quot;: an array or object is not a value</source>
        <translation>%1: Spalte „%2“: ein Array oder Objekt ist kein Wert</translation>
    </message>
    <message>
        <source>a JSON source has either &quot;file&quot; or &quot;rows&quot;</source>
        <translation>eine JSON-Quelle hat entweder &quot;file&quot; oder &quot;rows&quot;</translation>
    </message>
    <message>
        <source>&quot;file&quot; must be a string</source>
        <translation>&quot;file&quot; muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>&quot;path&quot; must be a JSON pointer such as &quot;/invoices/0/lines&quot;</source>
        <translation>&quot;path&quot; muss ein JSON-Zeiger sein, etwa &quot;/invoices/0/lines&quot;</translation>
    </message>
    <message>
        <source>%1 has nothing at &quot;%2&quot;</source>
        <translation>%1 hat nichts bei „%2“</translation>
    </message>
    <message>
        <source>%1:%2:%3: malformed JSON: %4</source>
        <translation>%1:%2:%3: fehlerhaftes JSON: %4</translation>
    </message>
    <message>
        <source>the query uses :%1, which is not a parameter of the program</source>
        <translation>die Abfrage verwendet :%1, das kein Parameter des Programms ist</translation>
    </message>
    <message>
        <source>source &quot;%1&quot;</source>
        <translation>Quelle „%1“</translation>
    </message>
    <message>
        <source>%1: must be an object with &quot;type&quot;</source>
        <translation>%1: muss ein Objekt mit &quot;type&quot; sein</translation>
    </message>
    <message>
        <source>&quot;columns&quot; must be an object of column: type</source>
        <translation>&quot;columns&quot; muss ein Objekt aus Spalte: Typ sein</translation>
    </message>
    <message>
        <source>column &quot;%1&quot;: the type must be one of %2</source>
        <translation>Spalte „%1“: der Typ muss einer von %2 sein</translation>
    </message>
    <message>
        <source>&quot;columns&quot;: the source has no column &quot;%1&quot;; it has %2</source>
        <translation>&quot;columns&quot;: die Quelle hat keine Spalte „%1“; sie hat %2</translation>
    </message>
    <message>
        <source>&quot;sources&quot; must be an object of name: {&quot;type&quot;: ...}</source>
        <translation>&quot;sources&quot; muss ein Objekt aus Name: {&quot;type&quot;: ...} sein</translation>
    </message>
    <message>
        <source>a value is given for parameter &quot;%1&quot;, but the program declares none</source>
        <translation>für den Parameter „%1“ ist ein Wert angegeben, aber das Programm deklariert keine</translation>
    </message>
    <message>
        <source>a value is given for parameter &quot;%1&quot;, which the program does not declare; it declares %2</source>
        <translation>für den Parameter „%1“ ist ein Wert angegeben, den das Programm nicht deklariert; es deklariert %2</translation>
    </message>
    <message>
        <source>a text without its closing quote</source>
        <translation>ein Text ohne sein schließendes Anführungszeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a field of the rows nor a stored value</source>
        <translation>&quot;%1&quot; ist weder ein Feld der Zeilen noch ein gespeicherter Wert</translation>
    </message>
    <message>
        <source>unknown function &quot;%1&quot;; known are sum, count, avg, min, max, running</source>
        <translation>unbekannte Funktion &quot;%1&quot;; bekannt sind sum, count, avg, min, max, running</translation>
    </message>
    <message>
        <source>&quot;%1&quot; counts the rows of a loop: use it inside ForEachRow</source>
        <translation>&quot;%1&quot; zählt die Zeilen einer Schleife: innerhalb von ForEachRow verwenden</translation>
    </message>
    <message>
        <source>expected a field of the rows</source>
        <translation>ein Feld der Zeilen erwartet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; adds numbers; &quot;%2&quot; is %3</source>
        <translation>&quot;%1&quot; addiert Zahlen; &quot;%2&quot; ist %3</translation>
    </message>
    <message>
        <source>expected true or false, not %1</source>
        <translation>true oder false erwartet, nicht %1</translation>
    </message>
    <message>
        <source>cannot compare %1 with %2</source>
        <translation>%1 kann nicht mit %2 verglichen werden</translation>
    </message>
    <message>
        <source>expected a whole number, not %1</source>
        <translation>eine ganze Zahl erwartet, nicht %1</translation>
    </message>
    <message>
        <source>an expression in a string</source>
        <translation>ein Ausdruck in einer Zeichenkette</translation>
    </message>
    <message>
        <source>&quot;where&quot; must be true or false, not %1</source>
        <translation>&quot;where&quot; muss true oder false sein, nicht %1</translation>
    </message>
    <message>
        <source>%1: the rows have no field &quot;%2&quot;; they have %3</source>
        <translation>%1: die Zeilen haben kein Feld &quot;%2&quot;; sie haben %3</translation>
    </message>
    <message>
        <source>%1 must be an array of calls</source>
        <translation>%1 muss ein Array von Aufrufen sein</translation>
    </message>
    <message>
        <source>unknown source &quot;%1&quot;; the program has none</source>
        <translation>unbekannte Quelle &quot;%1&quot;; das Programm hat keine</translation>
    </message>
    <message>
        <source>unknown source &quot;%1&quot;; known are %2</source>
        <translation>unbekannte Quelle &quot;%1&quot;; bekannt sind %2</translation>
    </message>
    <message>
        <source>&quot;groups&quot; must be an array of objects with &quot;by&quot;</source>
        <translation>&quot;groups&quot; muss ein Array von Objekten mit &quot;by&quot; sein</translation>
    </message>
    <message>
        <source>&quot;pageTotal&quot; must be an object with &quot;sum&quot;</source>
        <translation>&quot;pageTotal&quot; muss ein Objekt mit &quot;sum&quot; sein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not apply to %2 and %3</source>
        <translation>&apos;%1&apos; ist auf %2 und %3 nicht anwendbar</translation>
    </message>
    <message>
        <source>&apos;-&apos; does not apply to %1</source>
        <translation>&apos;-&apos; ist auf %1 nicht anwendbar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used here: a row is tested before the totals are known</source>
        <translation>&quot;%1&quot; ist hier nicht verwendbar: eine Zeile wird geprüft, bevor die Summen bekannt sind</translation>
    </message>
    <message>
        <source>&quot;value&quot; must be a language tag, such as en-GB</source>
        <translation>&quot;value&quot; muss eine Sprachkennung sein, etwa en-GB</translation>
    </message>
    <message>
        <source>the value given is of type %1, not %2</source>
        <translation>der angegebene Wert ist vom Typ %1, nicht %2</translation>
    </message>
    <message>
        <source>parameter &quot;%1&quot;: a value of type %2 is not a report value; give a text, a whole number, a boolean, a real, a date or a date-time</source>
        <translation>Parameter „%1“: ein Wert vom Typ %2 ist kein Berichtswert; geben Sie einen Text, eine ganze Zahl, einen Wahrheitswert, eine reelle Zahl, ein Datum oder einen Zeitpunkt an</translation>
    </message>
    <message>
        <source>source &quot;%1&quot;: the query has not run, or selects no rows: execute a SELECT before giving it</source>
        <translation>Quelle „%1“: die Abfrage ist nicht gelaufen oder wählt keine Zeilen aus: führen Sie ein SELECT aus, bevor Sie sie übergeben</translation>
    </message>
    <message>
        <source>&quot;value&quot; must be a date and time with its zone, such as &quot;2026-01-05T14:30:00+01:00&quot; or &quot;2026-01-05T13:30:00Z&quot;</source>
        <translation>&quot;value&quot; muss ein Datum mit Uhrzeit und Zeitzone sein, etwa &quot;2026-01-05T14:30:00+01:00&quot; oder &quot;2026-01-05T13:30:00Z&quot;</translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Text in the whole report</source>
        <translation>Text im ganzen Bericht</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Vorheriger Treffer (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Nächster Treffer (F3)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Groß-/Kleinschreibung &amp;beachten</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
</context>
<context>
    <name>TPreviewDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erste</translation>
    </message>
    <message>
        <source>Pre&amp;v</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Letzte</translation>
    </message>
    <message>
        <source>&amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>&amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Page set&amp;up...</source>
        <translation>Seite ein&amp;richten...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Type a page number and press Enter</source>
        <translation>Seitenzahl eingeben und die Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Type a zoom from 10 to 200 %, Fit or Width, and press Enter</source>
        <translation>Zoom von 10 bis 200 %, Seite oder Breite eingeben und die Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Page pictures (F4)</source>
        <translation>Seitenbilder (F4)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>  Page %1 of %2</source>
        <translation>  Seite %1 von %2</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>No printer installed  -  PDF on %1</source>
        <translation>Kein Drucker installiert  -  PDF auf %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Match %1 of %2</source>
        <translation>Treffer %1 von %2</translation>
    </message>
</context>
</TS>
