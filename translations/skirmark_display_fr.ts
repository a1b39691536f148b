<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ExportImage</name>
    <message>
        <source>Could not save &apos;%1&apos;.</source>
        <translation>Impossible d&apos;enregistrer « %1 ».</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;enregistrer « %1 »&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is no battlefield to export.</source>
        <translation>Il n&apos;y a aucun champ de bataille à exporter.</translation>
    </message>
    <message>
        <source>The image of this battlefield at zoom level %1 would be %2 x %3 pixels, too large to export. Choose a lower zoom level.</source>
        <translation>L&apos;image de ce champ de bataille au niveau de zoom %1 mesurerait %2 x %3 pixels, trop pour être exportée. Choisissez un niveau de zoom inférieur.</translation>
    </message>
    <message>
        <source>The image of this battlefield at zoom level %1 would be %2 x %3 pixels, too large to export.</source>
        <translation>L&apos;image de ce champ de bataille au niveau de zoom %1 mesurerait %2 x %3 pixels, trop pour être exportée.</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Battlefield map</source>
        <translation>Carte du champ de bataille</translation>
    </message>
</context>
<context>
    <name>PaperLayout</name>
    <message>
        <source>The hex size must be from %1 to %2.</source>
        <translation>La taille d&apos;hexagone doit être comprise entre %1 et %2.</translation>
    </message>
    <message>
        <source>The overlap of the pages must be from 0 to %1.</source>
        <translation>Le chevauchement des pages doit être compris entre 0 et %1.</translation>
    </message>
    <message>
        <source>Page %1 of %2: row %3, column %4</source>
        <translation>Page %1 sur %2&#xa0;: rangée %3, colonne %4</translation>
    </message>
    <message>
        <source>   Hex size %1 mm</source>
        <translation>   Taille d&apos;hexagone %1 mm</translation>
    </message>
</context>
<context>
    <name>PdfAssembly</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>A page could not be read back from the PDF writer.</source>
        <translation>Une page n&apos;a pas pu être relue depuis le générateur de PDF.</translation>
    </message>
    <message>
        <source>A page refers to an object it does not hold.</source>
        <translation>Une page renvoie à un objet qu&apos;elle ne contient pas.</translation>
    </message>
    <message>
        <source>A picture could not be embedded.</source>
        <translation>Une image n&apos;a pas pu être incorporée.</translation>
    </message>
</context>
<context>
    <name>PrintBattlefield</name>
    <message>
        <source>There is no battlefield to print.</source>
        <translation>Il n&apos;y a aucun champ de bataille à imprimer.</translation>
    </message>
    <message>
        <source>The battlefield takes %1 pages at %2 mm on %3; at most %4 pages can be printed or exported at once.</source>
        <translation>Le champ de bataille demande %1 pages à %2 mm sur %3&#xa0;; au plus %4 pages peuvent être imprimées ou exportées en une fois.</translation>
    </message>
    <message>
        <source>The paper&apos;s printable area is too small for the overlap of the pages.</source>
        <translation>La zone imprimable du papier est trop petite pour le chevauchement des pages.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Une nouvelle page n&apos;a pas pu être commencée.</translation>
    </message>
    <message>
        <source>The pages could not be finished.</source>
        <translation>Les pages n&apos;ont pas pu être terminées.</translation>
    </message>
    <message>
        <source>The paper %1 cannot be used.</source>
        <translation>Le papier %1 ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>The PDF writer could not be started.</source>
        <translation>Le générateur de PDF n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>Not enough memory for the PDF.</source>
        <translation>Pas assez de mémoire pour le PDF.</translation>
    </message>
</context>
</TS>
