<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Leaves</name>
    <message>
        <source>Columns overlap!</source>
        <translation>Les colonnes se chevauchent !</translation>
    </message>
    <message>
        <source>Cannot search a document that is being written: call EndDoc first.</source>
        <translation>Impossible de rechercher dans un document en cours d&apos;écriture : appelez d&apos;abord EndDoc.</translation>
    </message>
    <message>
        <source>Group already started!</source>
        <translation>Groupe déjà commencé !</translation>
    </message>
    <message>
        <source>Header and footer leave no room for text</source>
        <translation>L&apos;en-tête et le pied de page ne laissent pas de place pour le texte</translation>
    </message>
    <message>
        <source>The printer reported an unusable page.</source>
        <translation>L&apos;imprimante a signalé une page inutilisable.</translation>
    </message>
    <message>
        <source>The paper is not valid.</source>
        <translation>Le format de papier n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>TLeaves needs a window as its owner.</source>
        <translation>TLeaves doit avoir une fenêtre pour propriétaire.</translation>
    </message>
    <message>
        <source>Margins leave no room for text</source>
        <translation>Les marges ne laissent pas de place pour le texte</translation>
    </message>
    <message>
        <source>No document is open: call BeginDoc first.</source>
        <translation>Aucun document n&apos;est ouvert : appelez d&apos;abord BeginDoc.</translation>
    </message>
    <message>
        <source>Margins must not be negative</source>
        <translation>Les marges ne doivent pas être négatives</translation>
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
        <translation>Lettre (11 x 8½ po)</translation>
    </message>
    <message>
        <source>Legal (14 x 8½&quot;)</source>
        <translation>Légal (14 x 8½ po)</translation>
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
        <translation>Lettre (8½ x 11 po)</translation>
    </message>
    <message>
        <source>Legal (8½ x 14&quot;)</source>
        <translation>Légal (8½ x 14 po)</translation>
    </message>
    <message>
        <source>A3 (297 x 420mm)</source>
        <translation>A3 (297 x 420 mm)</translation>
    </message>
    <message>
        <source>%1 document</source>
        <extracomment>The title of a print job, and of a PDF written to a pipe, when the document has none: %1 is the application&apos;s name.</extracomment>
        <translation>Document %1</translation>
    </message>
    <message>
        <source>No printer driver is currently installed.</source>
        <translation>Aucun pilote d&apos;imprimante n&apos;est installé actuellement.</translation>
    </message>
    <message>
        <source>Unknown paper</source>
        <translation>Papier inconnu</translation>
    </message>
    <message>
        <source>Custom (%1 x %2mm)</source>
        <translation>Personnalisé (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>There is no page %1.</source>
        <translation>La page %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot write %1: there are no pages in the range.</source>
        <translation>Impossible d&apos;écrire %1 : la plage ne contient aucune page.</translation>
    </message>
    <message>
        <source>Cannot write %1: there is no page %2.</source>
        <translation>Impossible d&apos;écrire %1 : la page %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Tabs stops must be greater than 0.</source>
        <translation>Les taquets de tabulation doivent être supérieurs à 0.</translation>
    </message>
    <message>
        <source>Tabs stops must be in ascending order</source>
        <translation>Les taquets de tabulation doivent être en ordre croissant</translation>
    </message>
    <message>
        <source>GetTextExtentExPointA WinApi error in TLeaves</source>
        <translation>Erreur WinApi GetTextExtentExPointA dans TLeaves</translation>
    </message>
    <message>
        <source>The cell padding must be 0 to %1 millimetres</source>
        <translation>La marge intérieure des cellules doit être de 0 à %1 millimètres</translation>
    </message>
    <message>
        <source>The barcode&apos;s rectangle is empty</source>
        <translation>Le rectangle du code-barres est vide</translation>
    </message>
    <message>
        <source>An EAN-13 barcode needs 12 or 13 digits</source>
        <translation>Un code-barres EAN-13 demande 12 ou 13 chiffres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag</source>
        <translation>&quot;%1&quot; n&apos;est pas une étiquette de langue</translation>
    </message>
    <message>
        <source>The barcode data is refused: %1</source>
        <translation>Les données du code-barres sont refusées : %1</translation>
    </message>
    <message>
        <source>A bookmark needs a title.</source>
        <translation>Un signet demande un titre.</translation>
    </message>
    <message>
        <source>A bookmark&apos;s level must be 1 to %1, not %2.</source>
        <translation>Le niveau d&apos;un signet doit être de 1 à %1, pas %2.</translation>
    </message>
    <message>
        <source>A link opens only http, https and mailto URLs, such as &quot;https://example.org/&quot; or &quot;mailto:office@example.org&quot;; &quot;%1&quot; is none.</source>
        <translation>Un lien n&apos;ouvre que les URL http, https et mailto, comme &quot;https://example.org/&quot; ou &quot;mailto:office@example.org&quot; ; &quot;%1&quot; n&apos;en est pas une.</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Open %1 in another program?</source>
        <translation>Ouvrir %1 dans un autre programme ?</translation>
    </message>
    <message>
        <source>There is no text on this page to make a link of.</source>
        <translation>Cette page ne porte aucun texte dont faire un lien.</translation>
    </message>
</context>
<context>
    <name>LeavesCommand</name>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>; did you mean %1?</source>
        <translation> ; vouliez-vous dire %1 ?</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>; did you mean &quot;%1&quot;?</source>
        <translation> ; vouliez-vous dire &quot;%1&quot; ?</translation>
    </message>
    <message>
        <source>no report program given</source>
        <translation>aucun programme de rapport indiqué</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 does not apply to &quot;%2&quot;</source>
        <translation>%1 ne s&apos;applique pas à &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--output needs a path</source>
        <translation>--output demande un chemin</translation>
    </message>
    <message>
        <source>--paper: unknown paper &quot;%1&quot;; known are %2</source>
        <translation>--paper : papier inconnu &quot;%1&quot; ; les papiers connus sont %2</translation>
    </message>
    <message>
        <source>--dpi must be a whole number from 10 to 2400</source>
        <translation>--dpi doit être un nombre entier de 10 à 2400</translation>
    </message>
    <message>
        <source>--copies must be a whole number from 1 to 999</source>
        <translation>--copies doit être un nombre entier de 1 à 999</translation>
    </message>
    <message>
        <source>no display is available (set DISPLAY), or write the pages with &quot;leaves pdf&quot; or &quot;leaves png&quot;</source>
        <translation>aucun affichage disponible (définissez DISPLAY), ou écrivez les pages avec &quot;leaves pdf&quot; ou &quot;leaves png&quot;</translation>
    </message>
    <message>
        <source>Try &apos;leaves --help&apos;.</source>
        <translation>Essayez &apos;leaves --help&apos;.</translation>
    </message>
    <message>
        <source>--pages &quot;%1&quot; has an empty part</source>
        <translation>--pages &quot;%1&quot; a une partie vide</translation>
    </message>
    <message>
        <source>--pages: &quot;%1&quot; is not a page number or a range such as 2-5</source>
        <translation>--pages : &quot;%1&quot; n&apos;est ni un numéro de page ni une plage comme 2-5</translation>
    </message>
    <message>
        <source>--pages: &quot;%1&quot; names page 0; pages count from 1</source>
        <translation>--pages : &quot;%1&quot; désigne la page 0 ; les pages sont comptées à partir de 1</translation>
    </message>
    <message>
        <source>--pages: &quot;%1&quot; is reversed; write %2-%3</source>
        <translation>--pages : &quot;%1&quot; est inversé ; écrivez %2-%3</translation>
    </message>
    <message>
        <source>--pages: page %1 is past the end; the report has %2 page</source>
        <translation>--pages : la page %1 est au-delà de la fin ; le rapport a %2 page</translation>
    </message>
    <message>
        <source>--pages: page %1 is past the end; the report has %2 pages</source>
        <translation>--pages : la page %1 est au-delà de la fin ; le rapport a %2 pages</translation>
    </message>
    <message>
        <source>--pages: page %1 is named twice</source>
        <translation>--pages : la page %1 est indiquée deux fois</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>page %1 is too large at %2 dpi (%3 x %4 pixels)</source>
        <translation>la page %1 est trop grande à %2 dpi (%3 x %4 pixels)</translation>
    </message>
    <message>
        <source>Cannot encode a PNG: %1</source>
        <translation>Impossible d&apos;encoder un PNG : %1</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder: %1</source>
        <translation>Impossible de créer un dossier temporaire : %1</translation>
    </message>
    <message>
        <source>Cannot read back %1</source>
        <translation>Impossible de relire %1</translation>
    </message>
    <message>
        <source>%1 is the report program itself; choose another output</source>
        <translation>%1 est le programme de rapport lui-même ; choisissez une autre sortie</translation>
    </message>
    <message>
        <source>Standard output takes one PNG; choose its page with --pages.</source>
        <translation>La sortie standard ne reçoit qu&apos;un seul PNG ; choisissez sa page avec --pages.</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder cannot be made.</source>
        <translation>Impossible d&apos;écrire %1 : le dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Cannot write %1: the page could not be moved in.</source>
        <translation>Impossible d&apos;écrire %1 : la page n&apos;a pas pu y être déplacée.</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>-o FILE is needed for a program read from standard input: standard output is a terminal</source>
        <translation>-o FICHIER est nécessaire pour un programme lu sur l&apos;entrée standard : la sortie standard est un terminal</translation>
    </message>
    <message>
        <source>words needs --dictionary FILE: no word list is installed</source>
        <translation>words demande --dictionary FICHIER : aucune liste de mots n&apos;est installée</translation>
    </message>
    <message>
        <source>laying out page %1</source>
        <translation>mise en page de la page %1</translation>
    </message>
    <message>
        <source>writing %1</source>
        <translation>écriture de %1</translation>
    </message>
    <message>
        <source>wrote %1 to %2</source>
        <translation>écriture terminée : %1 dans %2</translation>
    </message>
    <message>
        <source>writing page %1 of %2</source>
        <translation>écriture de la page %1 sur %2</translation>
    </message>
    <message>
        <source>printed %1 on %2</source>
        <translation>impression terminée : %1 sur %2</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>Impossible d&apos;écrire sur la sortie standard.</translation>
    </message>
    <message>
        <source>--param needs NAME=VALUE, not &quot;%1&quot;</source>
        <translation>--param attend NOM=VALEUR, pas « %1 »</translation>
    </message>
    <message>
        <source>--param %1 is given twice</source>
        <translation>--param %1 est donné deux fois</translation>
    </message>
    <message>
        <source>%1 and %2 would both write %3; rename one</source>
        <translation>%1 et %2 écriraient tous deux %3 ; renommez l&apos;un des deux</translation>
    </message>
    <message>
        <source>%1 report</source>
        <translation>%1 rapport</translation>
    </message>
    <message>
        <source>%1 reports</source>
        <translation>%1 rapports</translation>
    </message>
    <message>
        <source>the worker process ended (%1)</source>
        <translation>le processus de travail s&apos;est arrêté (%1)</translation>
    </message>
    <message>
        <source>exit status 0</source>
        <translation>code de sortie 0</translation>
    </message>
    <message>
        <source>a worker process ended with %1</source>
        <translation>un processus de travail s&apos;est arrêté avec %1</translation>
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
Plusieurs rapports en une exécution (pdf, png) :
  leaves pdf A.json B.json ... --output-dir DIR [--jobs N]
      --output-dir DIR  écrire la sortie de chaque programme dans DIR : NAME.pdf, ou
                        pour png le dossier NAME, NAME étant le nom de fichier du
                        programme sans .json (deux programmes ne peuvent partager un NAME)
      --jobs N          processus de travail (par défaut : un par cœur de processeur)
Un rapport en échec est nommé avec son message et les autres continuent ; le code
de sortie est alors 1, avec la liste des programmes en échec.
</translation>
    </message>
    <message>
        <source>--output-dir needs a folder</source>
        <translation>--output-dir demande un dossier</translation>
    </message>
    <message>
        <source>--output and --output-dir exclude each other</source>
        <translation>--output et --output-dir s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>--output-dir takes program files, not standard input</source>
        <translation>--output-dir prend des fichiers de programme, pas l&apos;entrée standard</translation>
    </message>
    <message>
        <source>--jobs needs --output-dir</source>
        <translation>--jobs demande --output-dir</translation>
    </message>
    <message>
        <source>--jobs must be a whole number from 1 to 1024</source>
        <translation>--jobs doit être un nombre entier de 1 à 1024</translation>
    </message>
    <message>
        <source>Cannot start a worker process: %1</source>
        <translation>Impossible de lancer un processus de travail : %1</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>signal %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>%1 of %2 reports done</source>
        <translation>%1 rapports terminés sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 reports failed:</source>
        <translation>%1 rapports sur %2 en échec :</translation>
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
        <translation>Usage : leaves COMMANDE RAPPORT.json [OPTIONS]
Met en page un programme de rapport (un fichier JSON d&apos;appels au moteur de rapports) et
écrit, imprime, affiche ou vérifie ses pages. RAPPORT.json peut être &apos;-&apos; pour
l&apos;entrée standard.

Commandes :
  pdf      écrire les pages dans un fichier PDF     (-o FICHIER, par défaut RAPPORT.pdf ;
           pour un programme lu sur l&apos;entrée standard, la sortie standard sauf si c&apos;est un terminal ;
           --tagged)
  png      écrire un fichier PNG par page dans un dossier (-o DOSSIER, par défaut . ; --dpi N)
  print    imprimer les pages en un seul travail    (--printer FILE_IMPR, --copies N, --duplex)
  preview  afficher les pages dans une fenêtre avec pagination et zoom
  words    lister les mots absents d&apos;un dictionnaire, avec leurs pages
           (--dictionary FICHIER, par défaut : la liste de mots installée avec leaves)

Options :
  -o, --output CHEMIN      le fichier PDF ou le dossier PNG ; &apos;-&apos; pour la sortie standard
                           (png : une seule page)
      --pages LISTE        pages à utiliser : numéros et plages, p. ex. 2-5,9 ou 7-
      --paper NOM          papier du rapport à la place de celui du programme :
                           A3, A4, A5, A6, B4, B5, Letter, Legal, Executive, Tabloid
      --landscape          mettre les pages en page au format paysage
      --dpi N              pixels par pouce des fichiers PNG (par défaut 96)
      --title TEXTE          le titre du document (pdf, print ; par défaut celui du programme,
                           sinon le nom du fichier PDF)
      --author TEXTE, --subject TEXTE, --keywords TEXTE
                           l&apos;auteur, le sujet et les mots-clés du PDF
      --pdfa               écrire du PDF/A-2b, pour l&apos;archivage
      --printer FILE_IMPR  la file d&apos;impression (par défaut : celle du système)
      --copies N           nombre d&apos;exemplaires à imprimer (par défaut 1)
      --duplex             imprimer en recto verso (bord long)
      --tagged             un PDF balisé : ses paragraphes, titres, tableaux et
                           images pour les technologies d&apos;assistance
      --dictionary FICHIER la liste de mots, un mot par ligne
      --param NOM=VALEUR  une valeur pour le paramètre NOM du programme (répétable)
  -q, --quiet              ni résumé ni progression sur la sortie d&apos;erreur standard
  -h, --help               afficher cette aide et quitter
      --version            afficher la version et quitter
Les options prennent leur valeur dans l&apos;argument suivant, accolée (-oFICHIER) ou après &apos;=&apos;
(--output=FICHIER) ; &apos;--&apos; termine les options.

Code de sortie : 0 terminé, 1 l&apos;exécution a échoué (sortie, imprimante), 2 arguments incorrects
ou programme de rapport erroné (le message indique FICHIER:LIGNE:COLONNE et l&apos;appel).
Un fichier de sortie apparaît complet ou pas du tout.
</translation>
    </message>
</context>
<context>
    <name>LeavesData</name>
    <message>
        <source>A decimal result is too large: it has more than 18 digits.</source>
        <translation>Un résultat décimal est trop grand : il a plus de 18 chiffres.</translation>
    </message>
    <message>
        <source>A decimal is divided by zero.</source>
        <translation>Un nombre décimal est divisé par zéro.</translation>
    </message>
    <message>
        <source>%1: column &quot;%2&quot; holds a value of type %3 here and of type %4 at %5; declare its type under &quot;columns&quot;</source>
        <translation>%1 : la colonne « %2 » contient ici une valeur de type %3 et une de type %4 en %5 ; déclarez son type sous &quot;columns&quot;</translation>
    </message>
    <message>
        <source>%1: column &quot;%2&quot;: &quot;%3&quot; is not of type %4</source>
        <translation>%1 : colonne « %2 » : « %3 » n&apos;est pas de type %4</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>le texte n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>un champ entre guillemets n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>du texte après le guillemet fermant d&apos;un champ</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field; quote the field and double the quote</source>
        <translation>un guillemet dans un champ sans guillemets ; mettez le champ entre guillemets et doublez le guillemet</translation>
    </message>
    <message>
        <source>a carriage return inside an unquoted field</source>
        <translation>un retour chariot dans un champ sans guillemets</translation>
    </message>
    <message>
        <source>%1 fields where the header has %2</source>
        <translation>%1 champs là où l&apos;en-tête en a %2</translation>
    </message>
    <message>
        <source>the Qt SQL driver %1 is not installed</source>
        <translation>le pilote Qt SQL %1 n&apos;est pas installé</translation>
    </message>
    <message>
        <source>cannot open the database</source>
        <translation>impossible d&apos;ouvrir la base de données</translation>
    </message>
    <message>
        <source>the query is refused</source>
        <translation>la requête est refusée</translation>
    </message>
    <message>
        <source>the query uses :%1, which is no parameter</source>
        <translation>la requête utilise :%1, qui n&apos;est pas un paramètre</translation>
    </message>
    <message>
        <source>the query failed</source>
        <translation>la requête a échoué</translation>
    </message>
    <message>
        <source>row %1, column &quot;%2&quot;: &quot;%3&quot; is not of type %4</source>
        <translation>ligne %1, colonne « %2 » : « %3 » n&apos;est pas de type %4</translation>
    </message>
    <message>
        <source>%1: no such database file</source>
        <translation>%1 : fichier de base de données introuvable</translation>
    </message>
    <message>
        <source>the connection is not a list of keyword=value pairs (&quot;host=/run/postgresql dbname=sales&quot;)</source>
        <translation>la connexion n&apos;est pas une liste de paires mot-clé=valeur (&quot;host=/run/postgresql dbname=sales&quot;)</translation>
    </message>
    <message>
        <source>the connection holds a password, which a report program must not carry: put it in ~/.pgpass or PGPASSWORD instead</source>
        <translation>la connexion contient un mot de passe, qu&apos;un programme de rapport ne doit pas porter : mettez-le plutôt dans ~/.pgpass ou PGPASSWORD</translation>
    </message>
    <message>
        <source>the connection&apos;s %1 holds a &apos;;&apos;</source>
        <translation>%1 de la connexion contient un « ; »</translation>
    </message>
    <message>
        <source>a value of type %1 cannot be printed as %2</source>
        <translation>une valeur de type %1 ne peut pas s&apos;imprimer comme %2</translation>
    </message>
    <message>
        <source>the format &quot;text&quot; takes no argument</source>
        <translation>le format &quot;text&quot; ne prend pas d&apos;argument</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the digits after the point must be 0 to %2</source>
        <translation>« %1 » : les chiffres après la virgule doivent être de 0 à %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the date pattern is empty</source>
        <translation>« %1 » : le modèle de date est vide</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; known are text, number, number:N, money, money:N, date, date:PATTERN</source>
        <translation>format inconnu « %1 » ; sont connus text, number, number:N, money, money:N, date, date:MODÈLE</translation>
    </message>
    <message>
        <source>Row %1, column &quot;%2&quot;: &quot;%3&quot; is not %4.</source>
        <translation>Ligne %1, colonne &quot;%2&quot; : &quot;%3&quot; n&apos;est pas %4.</translation>
    </message>
    <message>
        <source>1 field where the header has %1</source>
        <translation>1 champ là où l&apos;en-tête en a %1</translation>
    </message>
</context>
<context>
    <name>LeavesDemo</name>
    <message>
        <source>Write the sample report to &lt;file&gt; as PDF and list its unknown words, without opening a window (works without a display).</source>
        <translation>Écrire le rapport d&apos;exemple en PDF dans &lt;file&gt; et lister ses mots inconnus, sans ouvrir de fenêtre (fonctionne sans affichage).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--export-pdf needs a file name</source>
        <translation>--export-pdf demande un nom de fichier</translation>
    </message>
    <message>
        <source>%1; see --help</source>
        <translation>%1 ; voir --help</translation>
    </message>
    <message>
        <source>wrote %1 pages to %2</source>
        <translation>%1 pages écrites dans %2</translation>
    </message>
    <message>
        <source>no display is available (set DISPLAY), or write the report with --export-pdf FILE</source>
        <translation>aucun affichage disponible (définissez DISPLAY), ou écrivez le rapport avec --export-pdf FICHIER</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>No printer is installed. The report is laid out on this paper, and Save as PDF in the preview writes it to a file.</source>
        <translation>Aucune imprimante n&apos;est installée. Le rapport est mis en page sur ce papier, et « Enregistrer en PDF » dans l&apos;aperçu l&apos;écrit dans un fichier.</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>P&amp;ortrait</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Paysage</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>Pap&amp;ier :</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>TLeaves Demo</source>
        <translation>Démo TLeaves</translation>
    </message>
    <message>
        <source>Preview &amp;Report</source>
        <translation>&amp;Aperçu du rapport</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>&amp;Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1 on page %2</source>
        <translation>%1 en page %2</translation>
    </message>
    <message>
        <source>The following words weren&apos;t found in the &quot;%1&quot; dictionary ...</source>
        <translation>Les mots suivants n&apos;ont pas été trouvés dans le dictionnaire &quot;%1&quot; ...</translation>
    </message>
    <message>
        <source>Shows the TLeaves report component: builds a sample report, previews it with paging, zoom and
printing, and lists the report&apos;s words that its dictionary does not hold.
The dictionary is &quot;words.txt&quot; in the current folder, else the first of these that exists:
%1</source>
        <translation>Présente le composant de rapports TLeaves : construit un rapport d&apos;exemple, l&apos;affiche en aperçu avec
pagination, zoom et impression, et liste les mots du rapport absents de son dictionnaire.
Le dictionnaire est &quot;words.txt&quot; dans le dossier courant, sinon le premier de ces fichiers qui existe :
%1</translation>
    </message>
</context>
<context>
    <name>LeavesPlatform</name>
    <message>
        <source>file to open is a directory</source>
        <translation>le fichier à ouvrir est un dossier</translation>
    </message>
    <message>
        <source>file to open is a named pipe</source>
        <translation>le fichier à ouvrir est un tube nommé</translation>
    </message>
    <message>
        <source>file to open is a character device</source>
        <translation>le fichier à ouvrir est un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>file to open is a block device</source>
        <translation>le fichier à ouvrir est un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>file to open is a socket</source>
        <translation>le fichier à ouvrir est un socket</translation>
    </message>
    <message>
        <source>file to open is not a regular file</source>
        <translation>le fichier à ouvrir n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, more than any %2</source>
        <extracomment>%1 is a size in megabytes; %2 what the file holds (&quot;word list&quot;, &quot;image&quot;), as its translation gives it.</extracomment>
        <translation>le fichier dépasse %1 Mo, plus que n&apos;en contient jamais %2</translation>
    </message>
    <message>
        <source>the input is larger than %1 MB, more than any %2</source>
        <translation>l&apos;entrée dépasse %1 Mo, plus que n&apos;en contient jamais %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>word list</source>
        <extracomment>What a file too large is more than: &quot;the file is larger than 256 MB, more than any word list&quot;.</extracomment>
        <translation>une liste de mots</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot; as the dictionary: %2</source>
        <translation>Impossible d&apos;utiliser &quot;%1&quot; comme dictionnaire : %2</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>la ligne %1 n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>no memory for the PDF stream compressor</source>
        <translation>mémoire insuffisante pour le compresseur des flux PDF</translation>
    </message>
    <message>
        <source>its %1 table is cut short or malformed</source>
        <translation>sa table %1 est tronquée ou mal formée</translation>
    </message>
    <message>
        <source>an object of the document was never written</source>
        <translation>un objet du document n&apos;a jamais été écrit</translation>
    </message>
    <message>
        <source>the font %1 cannot be embedded: %2</source>
        <translation>la police %1 ne peut pas être incorporée : %2</translation>
    </message>
    <message>
        <source>The font %1 is embedded whole in the PDF: %2</source>
        <translation>La police %1 est incorporée entière dans le PDF : %2</translation>
    </message>
    <message>
        <source>its outlines cannot be subset</source>
        <translation>ses contours ne peuvent pas être réduits à un sous-ensemble</translation>
    </message>
    <message>
        <source>it has no outlines</source>
        <translation>elle n&apos;a pas de contours</translation>
    </message>
    <message>
        <source>its outlines cannot be subset, and whole it would draw its default style, not %1</source>
        <translation>ses contours ne peuvent pas être réduits à un sous-ensemble, et entière elle dessinerait son style par défaut, pas %1</translation>
    </message>
    <message>
        <source>a page has no size or no resolution</source>
        <translation>une page n&apos;a pas de taille ou pas de résolution</translation>
    </message>
    <message>
        <source>There is no default printer currently selected.</source>
        <translation>Aucune imprimante par défaut n&apos;est sélectionnée actuellement.</translation>
    </message>
    <message>
        <source>A print job is already in progress.</source>
        <translation>Une impression est déjà en cours.</translation>
    </message>
    <message>
        <source>There is no print queue &quot;%1&quot;.</source>
        <translation>Il n&apos;existe pas de file d&apos;impression &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Printing is not in progress.</source>
        <translation>Aucune impression n&apos;est en cours.</translation>
    </message>
    <message>
        <source>Cannot print: the CUPS library %1 cannot be loaded (%2).</source>
        <translation>Impossible d&apos;imprimer : la bibliothèque CUPS %1 ne peut pas être chargée (%2).</translation>
    </message>
    <message>
        <source>Cannot print: the print service does not answer</source>
        <translation>Impossible d&apos;imprimer : le service d&apos;impression ne répond pas</translation>
    </message>
    <message>
        <source>Cannot print on %1: the print service does not answer</source>
        <translation>Impossible d&apos;imprimer sur %1 : le service d&apos;impression ne répond pas</translation>
    </message>
    <message>
        <source>Cannot print on %1: the print service did not take the job (its spool may be full)</source>
        <translation>Impossible d&apos;imprimer sur %1 : le service d&apos;impression n&apos;a pas accepté le travail (son spouleur est peut-être plein)</translation>
    </message>
    <message>
        <source>Cannot print on %1: %2</source>
        <translation>Impossible d&apos;imprimer sur %1 : %2</translation>
    </message>
    <message>
        <source>Cannot start the PDF document.</source>
        <translation>Impossible de commencer le document PDF.</translation>
    </message>
    <message>
        <source>Cannot start a new page of the PDF document.</source>
        <translation>Impossible de commencer une nouvelle page du document PDF.</translation>
    </message>
    <message>
        <source>Cannot complete the PDF document.</source>
        <translation>Impossible de terminer le document PDF.</translation>
    </message>
    <message>
        <source>Cannot create the print file %1: %2</source>
        <translation>Impossible de créer le fichier d&apos;impression %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the print file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;impression %1 : %2</translation>
    </message>
    <message>
        <source>The font %1 %2 has no outlines that can be embedded: %3 %4 from %5 stands in</source>
        <translation>La police %1 %2 n&apos;a pas de contours incorporables : %3 %4 de %5 la remplace</translation>
    </message>
    <message>
        <source>No fonts are available on this display platform</source>
        <translation>Aucune police n&apos;est disponible sur cette plateforme d&apos;affichage</translation>
    </message>
    <message>
        <source>PDF/A needs the sRGB colour profile, and none is installed (looked for %1; the package icc-profiles-free provides it)</source>
        <extracomment>%1 lists the files looked for.</extracomment>
        <translation>PDF/A demande le profil de couleurs sRGB, et aucun n&apos;est installé (cherché : %1 ; le paquet icc-profiles-free le fournit)</translation>
    </message>
</context>
<context>
    <name>ReportProgram</name>
    <message>
        <source>expected an operator</source>
        <translation>opérateur attendu</translation>
    </message>
    <message>
        <source>the expression is nested deeper than %1 levels</source>
        <translation>l&apos;expression est imbriquée sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>expected a number or a name</source>
        <translation>nombre ou nom attendu</translation>
    </message>
    <message>
        <source>expected &apos;)&apos;</source>
        <translation>&apos;)&apos; attendu</translation>
    </message>
    <message>
        <source>the number is too large</source>
        <translation>le nombre est trop grand</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a value stored by an earlier call</source>
        <translation>&quot;%1&quot; n&apos;est pas une valeur stockée par un appel précédent</translation>
    </message>
    <message>
        <source>the expression&apos;s value is out of range</source>
        <translation>la valeur de l&apos;expression est hors limites</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>division par zéro</translation>
    </message>
    <message>
        <source>text after the end of the document</source>
        <translation>texte après la fin du document</translation>
    </message>
    <message>
        <source>expected %1</source>
        <translation>%1 attendu</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>imbriqué sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>unexpected end of the document</source>
        <translation>fin inattendue du document</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>valeur attendue</translation>
    </message>
    <message>
        <source>expected a key in double quotes</source>
        <translation>clé entre guillemets doubles attendue</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>chaîne non terminée</translation>
    </message>
    <message>
        <source>control character in a string (write it as an escape)</source>
        <translation>caractère de contrôle dans une chaîne (écrivez-le comme séquence d&apos;échappement)</translation>
    </message>
    <message>
        <source>unknown escape in a string</source>
        <translation>séquence d&apos;échappement inconnue dans une chaîne</translation>
    </message>
    <message>
        <source>duplicate key &quot;%1&quot;</source>
        <translation>clé en double &quot;%1&quot;</translation>
    </message>
    <message>
        <source>expected a digit</source>
        <translation>chiffre attendu</translation>
    </message>
    <message>
        <source>a number may not start with 0</source>
        <translation>un nombre ne peut pas commencer par 0</translation>
    </message>
    <message>
        <source>expected four hexadecimal digits after \u</source>
        <translation>quatre chiffres hexadécimaux attendus après \u</translation>
    </message>
    <message>
        <source>a high surrogate without its low half</source>
        <translation>un substitut haut sans sa moitié basse</translation>
    </message>
    <message>
        <source>a low surrogate without its high half</source>
        <translation>un substitut bas sans sa moitié haute</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>le texte n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>Unknown printer: %1</source>
        <translation>Imprimante inconnue : %1</translation>
    </message>
    <message>
        <source>The layout device cannot print.</source>
        <translation>Le périphérique de mise en page ne peut pas imprimer.</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 doit être %2</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>%1 doit être compris entre %2 et %3</translation>
    </message>
    <message>
        <source> (it is %1)</source>
        <translation> (vaut %1)</translation>
    </message>
    <message>
        <source>call %1 (%2)</source>
        <translation>appel %1 (%2)</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 manquant</translation>
    </message>
    <message>
        <source>%1 must be a string</source>
        <translation>%1 doit être une chaîne</translation>
    </message>
    <message>
        <source>%1: &apos;{&apos; without its &apos;}&apos;</source>
        <translation>%1 : &apos;{&apos; sans son &apos;}&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;}&apos; without its &apos;{&apos; (write &quot;}}&quot; for one)</source>
        <translation>%1 : &apos;}&apos; sans son &apos;{&apos; (écrivez &quot;}}&quot; pour une seule)</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 doit être true ou false</translation>
    </message>
    <message>
        <source>an array of strings</source>
        <translation>un tableau de chaînes</translation>
    </message>
    <message>
        <source>%1 must be one of %2</source>
        <translation>%1 doit être l&apos;un de %2</translation>
    </message>
    <message>
        <source>%1 must be a colour: a name such as &quot;red&quot; or &quot;#rrggbb&quot;</source>
        <translation>%1 doit être une couleur : un nom comme &quot;red&quot; ou &quot;#rrggbb&quot;</translation>
    </message>
    <message>
        <source>%1 must be a name of letters, digits and &apos;_&apos;</source>
        <translation>%1 doit être un nom fait de lettres, de chiffres et de &apos;_&apos;</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>une chaîne</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>argument inconnu %1</translation>
    </message>
    <message>
        <source>an array of four whole numbers [left, top, right, bottom]</source>
        <translation>un tableau de quatre nombres entiers [left, top, right, bottom]</translation>
    </message>
    <message>
        <source>an array of two whole numbers [x, y]</source>
        <translation>un tableau de deux nombres entiers [x, y]</translation>
    </message>
    <message>
        <source>&quot;image&quot; must be a string: a file name or a data URI</source>
        <translation>&quot;image&quot; doit être une chaîne : un nom de fichier ou une URI de données</translation>
    </message>
    <message>
        <source>an array of at most 20 whole numbers</source>
        <translation>un tableau d&apos;au plus 20 nombres entiers</translation>
    </message>
    <message>
        <source>not a valid SVG drawing</source>
        <translation>pas un dessin SVG valide</translation>
    </message>
    <message>
        <source>not a PNG, JPEG or SVG image</source>
        <translation>pas une image PNG, JPEG ou SVG</translation>
    </message>
    <message>
        <source>inline image data must be a base64 data URI (&quot;data:image/png;base64,...&quot;)</source>
        <translation>les données d&apos;image intégrées doivent être une URI de données en base64 (&quot;data:image/png;base64,...&quot;)</translation>
    </message>
    <message>
        <source>the inline image data is not valid base64</source>
        <translation>les données d&apos;image intégrées ne sont pas du base64 valide</translation>
    </message>
    <message>
        <source>cannot read the inline image: %1</source>
        <translation>impossible de lire l&apos;image intégrée : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a URL; images are read only from files or inline data</source>
        <translation>&quot;%1&quot; est une URL ; les images ne sont lues que depuis des fichiers ou des données intégrées</translation>
    </message>
    <message>
        <source>cannot read image &quot;%1&quot;: %2</source>
        <translation>impossible de lire l&apos;image &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>&quot;value&quot; must be an array of styles: %1</source>
        <translation>&quot;value&quot; doit être un tableau de styles : %1</translation>
    </message>
    <message>
        <source>&quot;value&quot; names %1 twice</source>
        <translation>&quot;value&quot; indique %1 deux fois</translation>
    </message>
    <message>
        <source>&quot;value&quot; must name a font</source>
        <translation>&quot;value&quot; doit indiquer une police</translation>
    </message>
    <message>
        <source>&quot;page&quot; must be an object</source>
        <translation>&quot;page&quot; doit être un objet</translation>
    </message>
    <message>
        <source>page</source>
        <translation>page</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;; known are %2, or [width, height] in mm</source>
        <translation>papier inconnu &quot;%1&quot; ; les papiers connus sont %2, ou [width, height] en mm</translation>
    </message>
    <message>
        <source>a paper name or [width, height] in mm</source>
        <translation>un nom de papier ou [width, height] en mm</translation>
    </message>
    <message>
        <source>&quot;font&quot; must be an object with &quot;name&quot; and &quot;size&quot;</source>
        <translation>&quot;font&quot; doit être un objet avec &quot;name&quot; et &quot;size&quot;</translation>
    </message>
    <message>
        <source>page font</source>
        <translation>police de la page</translation>
    </message>
    <message>
        <source>; the document begins before the first call and ends after the last</source>
        <translation> ; le document commence avant le premier appel et se termine après le dernier</translation>
    </message>
    <message>
        <source>; &quot;%1&quot; is a property: {&quot;set&quot;: &quot;%1&quot;, &quot;value&quot;: ...}</source>
        <translation> ; &quot;%1&quot; est une propriété : {&quot;set&quot;: &quot;%1&quot;, &quot;value&quot;: ...}</translation>
    </message>
    <message>
        <source>; &quot;%1&quot; is a call: {&quot;call&quot;: &quot;%1&quot;}</source>
        <translation> ; &quot;%1&quot; est un appel : {&quot;call&quot;: &quot;%1&quot;}</translation>
    </message>
    <message>
        <source>; did you mean &quot;%1&quot;?</source>
        <translation> ; vouliez-vous dire &quot;%1&quot; ?</translation>
    </message>
    <message>
        <source>call %1: must be an object with &quot;call&quot; or &quot;set&quot;</source>
        <translation>appel %1 : doit être un objet avec &quot;call&quot; ou &quot;set&quot;</translation>
    </message>
    <message>
        <source>call %1: &quot;%2&quot; must be a string</source>
        <translation>appel %1 : &quot;%2&quot; doit être une chaîne</translation>
    </message>
    <message>
        <source>call %1 (%2): unknown call</source>
        <translation>appel %1 (%2) : appel inconnu</translation>
    </message>
    <message>
        <source>call %1 (%2): unknown property</source>
        <translation>appel %1 (%2) : propriété inconnue</translation>
    </message>
    <message>
        <source>malformed JSON: %1</source>
        <translation>JSON mal formé : %1</translation>
    </message>
    <message>
        <source>a report program is a JSON object with &quot;page&quot; and &quot;calls&quot;</source>
        <translation>un programme de rapport est un objet JSON avec &quot;page&quot; et &quot;calls&quot;</translation>
    </message>
    <message>
        <source>&quot;calls&quot; must be an array</source>
        <translation>&quot;calls&quot; doit être un tableau</translation>
    </message>
    <message>
        <source>&quot;$schema&quot; must be a string</source>
        <translation>&quot;$schema&quot; doit être une chaîne</translation>
    </message>
    <message>
        <source>missing &quot;calls&quot;</source>
        <translation>&quot;calls&quot; manquant</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1 : lecture impossible : %2</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>impossible de lire l&apos;entrée standard : %1</translation>
    </message>
    <message>
        <source>end of document</source>
        <translation>fin du document</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>image</source>
        <extracomment>What a file too large is more than: &quot;the file is larger than 256 MB, more than any image&quot;.</extracomment>
        <translation>une image</translation>
    </message>
    <message>
        <source>report program</source>
        <extracomment>What a file too large is more than: &quot;the file is larger than 1024 MB, more than any report program&quot;.</extracomment>
        <translation>un programme de rapport</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; a program has &quot;page&quot;, &quot;locale&quot;, &quot;parameters&quot;, &quot;sources&quot; and &quot;calls&quot;</source>
        <translation>clé inconnue « %1 » ; un programme a &quot;page&quot;, &quot;locale&quot;, &quot;parameters&quot;, &quot;sources&quot; et &quot;calls&quot;</translation>
    </message>
    <message>
        <source>&quot;locale&quot; must name a locale such as &quot;de_DE&quot;, &quot;en_US&quot; or &quot;C&quot;</source>
        <translation>&quot;locale&quot; doit nommer des paramètres régionaux comme &quot;de_DE&quot;, &quot;en_US&quot; ou &quot;C&quot;</translation>
    </message>
    <message>
        <source>&quot;parameters&quot; must be an object of name: {&quot;type&quot;: ..., &quot;default&quot;: ...}</source>
        <translation>&quot;parameters&quot; doit être un objet de nom : {&quot;type&quot;: ..., &quot;default&quot;: ...}</translation>
    </message>
    <message>
        <source>parameter &quot;%1&quot;</source>
        <translation>paramètre « %1 »</translation>
    </message>
    <message>
        <source>%1: a name is letters, digits and &apos;_&apos;, not starting with a digit</source>
        <translation>%1 : un nom est fait de lettres, de chiffres et de « _ », sans commencer par un chiffre</translation>
    </message>
    <message>
        <source>%1: must be an object with &quot;type&quot; and &quot;default&quot;</source>
        <translation>%1 : doit être un objet avec &quot;type&quot; et &quot;default&quot;</translation>
    </message>
    <message>
        <source>&quot;type&quot; must be one of %1</source>
        <translation>&quot;type&quot; doit être l&apos;un de %1</translation>
    </message>
    <message>
        <source>the value given, &quot;%1&quot;, is not of type %2</source>
        <translation>la valeur donnée, « %1 », n&apos;est pas de type %2</translation>
    </message>
    <message>
        <source>&quot;default&quot; is not of type %1</source>
        <translation>&quot;default&quot; n&apos;est pas de type %1</translation>
    </message>
    <message>
        <source>no value given and no &quot;default&quot;; give one with --param %1=VALUE</source>
        <translation>aucune valeur donnée et pas de &quot;default&quot; ; donnez-en une avec --param %1=VALEUR</translation>
    </message>
    <message>
        <source>data source</source>
        <translation>source de données</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>&quot;separator&quot; must be one character other than a quote or line break</source>
        <translation>&quot;separator&quot; doit être un caractère autre qu&apos;un guillemet ou un saut de ligne</translation>
    </message>
    <message>
        <source>%1: the file is empty; a CSV source starts with a header row</source>
        <translation>%1 : le fichier est vide ; une source CSV commence par une ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>%1:%2: the header names column &quot;%3&quot; twice or not at all</source>
        <translation>%1:%2 : l&apos;en-tête nomme la colonne « %3 » deux fois ou pas du tout</translation>
    </message>
    <message>
        <source>%1: the rows must be an array of objects</source>
        <translation>%1 : les lignes doivent être un tableau d&apos;objets</translation>
    </message>
    <message>
        <source>%1: a row must be an object of column: value</source>
        <translation>%1 : une ligne doit être un objet de colonne : valeur</translation>
    </message>
    <message>
        <source>%1: column &quot;%2&quot;: an array or object is not a value</source>
        <translation>%1 : colonne « %2 » : un tableau ou un objet n&apos;est pas une valeur</translation>
    </message>
    <message>
        <source>a JSON source has either &quot;file&quot; or &quot;rows&quot;</source>
        <translation>une source JSON a soit &quot;file&quot;, soit &quot;rows&quot;</translation>
    </message>
    <message>
        <source>&quot;file&quot; must be a string</source>
        <translation>&quot;file&quot; doit être une chaîne</translation>
    </message>
    <message>
        <source>&quot;path&quot; must be a JSON pointer such as &quot;/invoices/0/lines&quot;</source>
        <translation>&quot;path&quot; doit être un pointeur JSON comme &quot;/invoices/0/lines&quot;</translation>
    </message>
    <message>
        <source>%1 has nothing at &quot;%2&quot;</source>
        <translation>%1 n&apos;a rien en « %2 »</translation>
    </message>
    <message>
        <source>%1:%2:%3: malformed JSON: %4</source>
        <translation>%1:%2:%3 : JSON mal formé : %4</translation>
    </message>
    <message>
        <source>the query uses :%1, which is not a parameter of the program</source>
        <translation>la requête utilise :%1, qui n&apos;est pas un paramètre du programme</translation>
    </message>
    <message>
        <source>source &quot;%1&quot;</source>
        <translation>source « %1 »</translation>
    </message>
    <message>
        <source>%1: must be an object with &quot;type&quot;</source>
        <translation>%1 : doit être un objet avec &quot;type&quot;</translation>
    </message>
    <message>
        <source>&quot;columns&quot; must be an object of column: type</source>
        <translation>&quot;columns&quot; doit être un objet de colonne : type</translation>
    </message>
    <message>
        <source>column &quot;%1&quot;: the type must be one of %2</source>
        <translation>colonne « %1 » : le type doit être l&apos;un de %2</translation>
    </message>
    <message>
        <source>&quot;columns&quot;: the source has no column &quot;%1&quot;; it has %2</source>
        <translation>&quot;columns&quot; : la source n&apos;a pas de colonne « %1 » ; elle a %2</translation>
    </message>
    <message>
        <source>&quot;sources&quot; must be an object of name: {&quot;type&quot;: ...}</source>
        <translation>&quot;sources&quot; doit être un objet de nom : {&quot;type&quot;: ...}</translation>
    </message>
    <message>
        <source>a value is given for parameter &quot;%1&quot;, but the program declares none</source>
        <translation>une valeur est donnée pour le paramètre « %1 », mais le programme n&apos;en déclare aucun</translation>
    </message>
    <message>
        <source>a value is given for parameter &quot;%1&quot;, which the program does not declare; it declares %2</source>
        <translation>une valeur est donnée pour le paramètre « %1 », que le programme ne déclare pas ; il déclare %2</translation>
    </message>
    <message>
        <source>a text without its closing quote</source>
        <translation>un texte sans son guillemet fermant</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a field of the rows nor a stored value</source>
        <translation>&quot;%1&quot; n&apos;est ni un champ des lignes ni une valeur stockée</translation>
    </message>
    <message>
        <source>unknown function &quot;%1&quot;; known are sum, count, avg, min, max, running</source>
        <translation>fonction inconnue &quot;%1&quot; ; les fonctions connues sont sum, count, avg, min, max, running</translation>
    </message>
    <message>
        <source>&quot;%1&quot; counts the rows of a loop: use it inside ForEachRow</source>
        <translation>&quot;%1&quot; compte les lignes d&apos;une boucle : à utiliser dans ForEachRow</translation>
    </message>
    <message>
        <source>expected a field of the rows</source>
        <translation>un champ des lignes est attendu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; adds numbers; &quot;%2&quot; is %3</source>
        <translation>&quot;%1&quot; additionne des nombres ; &quot;%2&quot; est %3</translation>
    </message>
    <message>
        <source>expected true or false, not %1</source>
        <translation>true ou false attendu, pas %1</translation>
    </message>
    <message>
        <source>cannot compare %1 with %2</source>
        <translation>impossible de comparer %1 avec %2</translation>
    </message>
    <message>
        <source>expected a whole number, not %1</source>
        <translation>un nombre entier est attendu, pas %1</translation>
    </message>
    <message>
        <source>an expression in a string</source>
        <translation>une expression dans une chaîne</translation>
    </message>
    <message>
        <source>&quot;where&quot; must be true or false, not %1</source>
        <translation>&quot;where&quot; doit être true ou false, pas %1</translation>
    </message>
    <message>
        <source>%1: the rows have no field &quot;%2&quot;; they have %3</source>
        <translation>%1 : les lignes n&apos;ont pas de champ &quot;%2&quot; ; elles ont %3</translation>
    </message>
    <message>
        <source>%1 must be an array of calls</source>
        <translation>%1 doit être un tableau d&apos;appels</translation>
    </message>
    <message>
        <source>unknown source &quot;%1&quot;; the program has none</source>
        <translation>source inconnue &quot;%1&quot; ; le programme n&apos;en a aucune</translation>
    </message>
    <message>
        <source>unknown source &quot;%1&quot;; known are %2</source>
        <translation>source inconnue &quot;%1&quot; ; les sources connues sont %2</translation>
    </message>
    <message>
        <source>&quot;groups&quot; must be an array of objects with &quot;by&quot;</source>
        <translation>&quot;groups&quot; doit être un tableau d&apos;objets avec &quot;by&quot;</translation>
    </message>
    <message>
        <source>&quot;pageTotal&quot; must be an object with &quot;sum&quot;</source>
        <translation>&quot;pageTotal&quot; doit être un objet avec &quot;sum&quot;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not apply to %2 and %3</source>
        <translation>&apos;%1&apos; ne s&apos;applique pas à %2 et %3</translation>
    </message>
    <message>
        <source>&apos;-&apos; does not apply to %1</source>
        <translation>&apos;-&apos; ne s&apos;applique pas à %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used here: a row is tested before the totals are known</source>
        <translation>&quot;%1&quot; n&apos;est pas utilisable ici : une ligne est testée avant que les totaux ne soient connus</translation>
    </message>
    <message>
        <source>&quot;value&quot; must be a language tag, such as en-GB</source>
        <translation>&quot;value&quot; doit être une étiquette de langue, p. ex. en-GB</translation>
    </message>
    <message>
        <source>the value given is of type %1, not %2</source>
        <translation>la valeur donnée est de type %1, pas %2</translation>
    </message>
    <message>
        <source>parameter &quot;%1&quot;: a value of type %2 is not a report value; give a text, a whole number, a boolean, a real, a date or a date-time</source>
        <translation>paramètre « %1 » : une valeur de type %2 n’est pas une valeur de rapport ; donnez un texte, un nombre entier, un booléen, un réel, une date ou une date et heure</translation>
    </message>
    <message>
        <source>source &quot;%1&quot;: the query has not run, or selects no rows: execute a SELECT before giving it</source>
        <translation>source « %1 » : la requête n’a pas été exécutée ou ne sélectionne aucune ligne : exécutez un SELECT avant de la donner</translation>
    </message>
    <message>
        <source>&quot;value&quot; must be a date and time with its zone, such as &quot;2026-01-05T14:30:00+01:00&quot; or &quot;2026-01-05T13:30:00Z&quot;</source>
        <translation>&quot;value&quot; doit être une date et une heure avec leur fuseau, comme &quot;2026-01-05T14:30:00+01:00&quot; ou &quot;2026-01-05T13:30:00Z&quot;</translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Text in the whole report</source>
        <translation>Texte dans tout le rapport</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Occurrence précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Occurrence suivante (F3)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la c&amp;asse</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Mots en&amp;tiers</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
</context>
<context>
    <name>TPreviewDialog</name>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>Pre&amp;mière</translation>
    </message>
    <message>
        <source>Pre&amp;v</source>
        <translation>Pré&amp;cédente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Dernière</translation>
    </message>
    <message>
        <source>&amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>Page set&amp;up...</source>
        <translation>Mise en pa&amp;ge...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Type a page number and press Enter</source>
        <translation>Tapez un numéro de page et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Type a zoom from 10 to 200 %, Fit or Width, and press Enter</source>
        <translation>Tapez un zoom de 10 à 200 %, Page ou Largeur, et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Rechercher (Ctrl+F)</translation>
    </message>
    <message>
        <source>Page pictures (F4)</source>
        <translation>Vignettes des pages (F4)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>  Page %1 of %2</source>
        <translation>  Page %1 sur %2</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>No printer installed  -  PDF on %1</source>
        <translation>Aucune imprimante installée  -  PDF sur %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Match %1 of %2</source>
        <translation>Occurrence %1 sur %2</translation>
    </message>
</context>
</TS>
