<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Program picture</source>
        <translation>Image du programme</translation>
    </message>
    <message>
        <source>Battlefield size</source>
        <translation>Taille du champ de bataille</translation>
    </message>
    <message>
        <source>Areas across and down</source>
        <translation>Zones en largeur et en hauteur</translation>
    </message>
    <message>
        <source>Map sheets to use</source>
        <translation>Feuilles de carte à utiliser</translation>
    </message>
    <message>
        <source>Sheet of area %1</source>
        <translation>Feuille de la zone %1</translation>
    </message>
    <message>
        <source>A map sheet, or (Random)</source>
        <translation>Une feuille de carte, ou (Aléatoire)</translation>
    </message>
    <message>
        <source>Flip area %1</source>
        <translation>Retourner la zone %1</translation>
    </message>
    <message>
        <source>Turn the sheet upside down</source>
        <translation>Retourner la feuille tête en bas</translation>
    </message>
    <message>
        <source>Mirror area %1</source>
        <translation>Mettre la zone %1 en miroir</translation>
    </message>
    <message>
        <source>Mirror the sheet left to right</source>
        <translation>Inverser la feuille de gauche à droite</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Dice to roll</source>
        <translation>Dés à lancer</translation>
    </message>
    <message>
        <source>For example 2d6+1</source>
        <translation>Par exemple 2d6+1</translation>
    </message>
    <message>
        <source>Rolls so far</source>
        <translation>Jets précédents</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Picture of the object</source>
        <translation>Image de l&apos;objet</translation>
    </message>
    <message>
        <source>Colour of the object</source>
        <translation>Couleur de l&apos;objet</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Terrain classes</source>
        <translation>Classes de terrain</translation>
    </message>
    <message>
        <source>Movement cost, sight height and sight cost of each terrain class</source>
        <translation>Coût de déplacement, hauteur de vue et coût de vue de chaque classe de terrain</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Premier point</translation>
    </message>
    <message>
        <source>A point of the picture and the hex it lies on</source>
        <translation>Un point de l&apos;image et l&apos;hexagone sur lequel il se trouve</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Deuxième point</translation>
    </message>
    <message>
        <source>Elevation profile</source>
        <translation>Profil d&apos;élévation</translation>
    </message>
</context>
<context>
    <name>FirePanel</name>
    <message>
        <source>front</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droit</translation>
    </message>
    <message>
        <source>rear</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>the unit</source>
        <translation>l&apos;unité</translation>
    </message>
    <message>
        <source>Measure with the middle button (or Shift and the left) to see the line of sight.</source>
        <translation>Mesurez avec le bouton du milieu (ou Maj et le bouton gauche) pour voir la ligne de vue.</translation>
    </message>
    <message>
        <source>Range: nothing measured</source>
        <translation>Portée&#xa0;: rien de mesuré</translation>
    </message>
    <message>
        <source>Range %1: %2 to %3</source>
        <translation>Portée %1&#xa0;: de %2 à %3</translation>
    </message>
    <message>
        <source>blocked at %1</source>
        <translation>bloquée en %1</translation>
    </message>
    <message>
        <source>clear, cost %1</source>
        <translation>dégagée, coût %1</translation>
    </message>
    <message>
        <source>Sight: %1</source>
        <translation>Vue&#xa0;: %1</translation>
    </message>
    <message>
        <source>No unit with a facing on %1.</source>
        <translation>Aucune unité orientée sur %1.</translation>
    </message>
    <message>
        <source>%1 on %2.</source>
        <translation>%1 sur %2.</translation>
    </message>
    <message>
        <source>%1 on %2 sees %3 in its %4 arc.</source>
        <translation>%1 sur %2 voit %3 dans son arc %4.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>1 x 1 = 1 page</source>
        <translation>1 x 1 = 1 page</translation>
    </message>
    <message>
        <source>%1 x %2 = %3 pages</source>
        <translation>%1 x %2 = %3 pages</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Fewer pages</source>
        <translation>Moins de pages</translation>
    </message>
    <message>
        <source>&amp;Use These</source>
        <translation>&amp;Utiliser celles-ci</translation>
    </message>
    <message>
        <source>Use the orientation and hex size that take fewer pages</source>
        <translation>Utiliser l&apos;orientation et la taille d&apos;hexagone qui demandent moins de pages</translation>
    </message>
    <message>
        <source>The paper&apos;s printable area is too small for the overlap of the pages.</source>
        <translation>La zone imprimable du papier est trop petite pour le chevauchement des pages.</translation>
    </message>
    <message>
        <source>%1: more than the %2 pages that can be printed at once</source>
        <translation>%1&#xa0;: plus que les %2 pages imprimables en une fois</translation>
    </message>
    <message>
        <source>Fewer pages: %1 at %2 mm, %3.</source>
        <translation>Moins de pages&#xa0;: %1 à %2 mm, %3.</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>paysage</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>No orientation or hex size down to %1 mm takes fewer pages.</source>
        <translation>Aucune orientation ni taille d&apos;hexagone jusqu&apos;à %1 mm ne demande moins de pages.</translation>
    </message>
</context>
<context>
    <name>PageSketch</name>
    <message>
        <source>Pages over the map</source>
        <translation>Pages sur la carte</translation>
    </message>
    <message>
        <source>A sketch of the pages, in reading order, over the battlefield</source>
        <translation>Une esquisse des pages, dans l&apos;ordre de lecture, sur le champ de bataille</translation>
    </message>
</context>
<context>
    <name>TerrainPalette</name>
    <message>
        <source>Pointer</source>
        <translation>Pointeur</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Heavy Woods</source>
        <translation>Forêt dense</translation>
    </message>
    <message>
        <source>Light Woods</source>
        <translation>Bois clair</translation>
    </message>
    <message>
        <source>Rough</source>
        <translation>Accidenté</translation>
    </message>
    <message>
        <source>Concrete</source>
        <translation>Béton</translation>
    </message>
    <message>
        <source>Road</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Creek</source>
        <translation>Ruisseau</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Élévation</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Asteroid</source>
        <translation>Astéroïde</translation>
    </message>
    <message>
        <source>Green Planet</source>
        <translation>Planète verte</translation>
    </message>
    <message>
        <source>Life Planet</source>
        <translation>Planète vivante</translation>
    </message>
    <message>
        <source>Red Planet</source>
        <translation>Planète rouge</translation>
    </message>
    <message>
        <source>Yellow Planet</source>
        <translation>Planète jaune</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Gravity Well</source>
        <translation>Puits de gravité</translation>
    </message>
    <message>
        <source>Atmosphere</source>
        <translation>Atmosphère</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>&lt;b&gt;Gravity well&lt;/b&gt;</source>
        <translation>&lt;b&gt;Puits de gravité&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Strength:</source>
        <translation>&amp;Force&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>&amp;Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Towards side:</source>
        <translation>&amp;Vers le côté&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Atmosphere&lt;/b&gt;</source>
        <translation>&lt;b&gt;Atmosphère&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Part:</source>
        <translation>&amp;Partie&#xa0;:</translation>
    </message>
    <message>
        <source>Brush size: the hexes within size - 1 of the pointer ([ smaller, ] larger)</source>
        <translation>Taille du pinceau&#xa0;: les hexagones à au plus taille - 1 du pointeur ([ plus petit, ] plus grand)</translation>
    </message>
    <message>
        <source>&amp;Brush size:</source>
        <translation>Tai&amp;lle du pinceau&#xa0;:</translation>
    </message>
    <message>
        <source>Drag a rectangle; Shift adds, Ctrl takes away. Copy, cut, paste, flip and mirror it from the Edit menu.</source>
        <translation>Tracez un rectangle&#xa0;; Maj ajoute, Ctrl retire. Copiez, coupez, collez, retournez ou mettez en miroir depuis le menu Édition.</translation>
    </message>
    <message>
        <source>Click a hex to take its terrain as the tool (Alt+click with any tool).</source>
        <translation>Cliquez sur un hexagone pour prendre son terrain comme outil (Alt+clic avec n&apos;importe quel outil).</translation>
    </message>
    <message>
        <source>Left click raises, right click lowers.</source>
        <translation>Le clic gauche élève, le clic droit abaisse.</translation>
    </message>
    <message>
        <source>Fills with %1, the terrain tool chosen last: the hexes joined to the one clicked with its terrain and elevation; with Shift every hex of its terrain.</source>
        <translation>Remplit avec %1, le dernier outil de terrain choisi&#xa0;: les hexagones reliés à celui cliqué, de même terrain et de même élévation&#xa0;; avec Maj, tous les hexagones de ce terrain.</translation>
    </message>
    <message>
        <source> %1 %2, side %3</source>
        <translation> %1 %2, côté %3</translation>
    </message>
    <message>
        <source> with %1</source>
        <translation> avec %1</translation>
    </message>
    <message>
        <source>, brush %1</source>
        <translation>, pinceau %1</translation>
    </message>
</context>
<context>
    <name>UnderlayPicker</name>
    <message>
        <source>Choose a picture</source>
        <translation>Choisir une image</translation>
    </message>
</context>
<context>
    <name>UnitPalette</name>
    <message>
        <source>Unit palette</source>
        <translation>Palette des unités</translation>
    </message>
    <message>
        <source>Drag onto a hex to place a unit</source>
        <translation>Faites glisser sur un hexagone pour y placer une unité</translation>
    </message>
</context>
<context>
    <name>UserText</name>
    <message>
        <source>Resetting Map...</source>
        <translation>Réinitialisation de la carte...</translation>
    </message>
    <message>
        <source>Clearing Map Borders...</source>
        <translation>Effacement des bords de la carte...</translation>
    </message>
    <message>
        <source>Clearing Objects...</source>
        <translation>Effacement des objets...</translation>
    </message>
    <message>
        <source>Clearing Hex Borders...</source>
        <translation>Effacement des bords des hexagones...</translation>
    </message>
    <message>
        <source>Setting Up Map...</source>
        <translation>Préparation de la carte...</translation>
    </message>
    <message>
        <source>Allocating Memory for Terrain...</source>
        <translation>Allocation de la mémoire du terrain...</translation>
    </message>
    <message>
        <source>Allocating Memory for Map Borders...</source>
        <translation>Allocation de la mémoire des bords de la carte...</translation>
    </message>
    <message>
        <source>Reading Map: &apos;%1&apos;...</source>
        <translation>Lecture de la carte&#xa0;: « %1 »...</translation>
    </message>
    <message>
        <source>Reading Map %1: &apos;%2&apos;...</source>
        <translation>Lecture de la carte %1&#xa0;: « %2 »...</translation>
    </message>
    <message>
        <source>Checking Map: &apos;%1&apos;...</source>
        <translation>Vérification de la carte&#xa0;: « %1 »...</translation>
    </message>
    <message>
        <source>Checking Map %1: &apos;%2&apos;...</source>
        <translation>Vérification de la carte %1&#xa0;: « %2 »...</translation>
    </message>
    <message>
        <source>Decoding Map: &apos;%1&apos;...</source>
        <translation>Décodage de la carte&#xa0;: « %1 »...</translation>
    </message>
    <message>
        <source>Decoding Map %1: &apos;%2&apos;...</source>
        <translation>Décodage de la carte %1&#xa0;: « %2 »...</translation>
    </message>
    <message>
        <source>Merging Maps...</source>
        <translation>Fusion des cartes...</translation>
    </message>
    <message>
        <source>Finding Elevation Changes...</source>
        <translation>Recherche des changements d&apos;élévation...</translation>
    </message>
    <message>
        <source>Resizing Hex Borders...</source>
        <translation>Mise à l&apos;échelle des bords des hexagones...</translation>
    </message>
    <message>
        <source>Resizing Elevation Changes...</source>
        <translation>Mise à l&apos;échelle des changements d&apos;élévation...</translation>
    </message>
    <message>
        <source>Resizing Terrain...</source>
        <translation>Mise à l&apos;échelle du terrain...</translation>
    </message>
    <message>
        <source>Resizing Objects...</source>
        <translation>Mise à l&apos;échelle des objets...</translation>
    </message>
    <message>
        <source>Resizing Map Borders...</source>
        <translation>Mise à l&apos;échelle des bords de la carte...</translation>
    </message>
    <message>
        <source>Resizing Hex Cursor...</source>
        <translation>Mise à l&apos;échelle du curseur d&apos;hexagone...</translation>
    </message>
    <message>
        <source>Displaying Low Priority Terrain...</source>
        <translation>Affichage du terrain de faible priorité...</translation>
    </message>
    <message>
        <source>Displaying Medium Priority Terrain...</source>
        <translation>Affichage du terrain de priorité moyenne...</translation>
    </message>
    <message>
        <source>Displaying High Priority Terrain...</source>
        <translation>Affichage du terrain de haute priorité...</translation>
    </message>
    <message>
        <source>Displaying Elevation Changes...</source>
        <translation>Affichage des changements d&apos;élévation...</translation>
    </message>
    <message>
        <source>Displaying Overlaying Terrain...</source>
        <translation>Affichage du terrain superposé...</translation>
    </message>
    <message>
        <source>Displaying Hex Borders...</source>
        <translation>Affichage des bords des hexagones...</translation>
    </message>
    <message>
        <source>Displaying Map Borders...</source>
        <translation>Affichage des bords de la carte...</translation>
    </message>
    <message>
        <source>Displaying Objects...</source>
        <translation>Affichage des objets...</translation>
    </message>
    <message>
        <source>Displaying Elevation Labels...</source>
        <translation>Affichage des étiquettes d&apos;élévation...</translation>
    </message>
    <message>
        <source>Displaying Hex Numbers...</source>
        <translation>Affichage des numéros des hexagones...</translation>
    </message>
    <message>
        <source>Finalizing Map...</source>
        <translation>Finalisation de la carte...</translation>
    </message>
    <message>
        <source>Saving Map Header...</source>
        <translation>Enregistrement de l&apos;en-tête de la carte...</translation>
    </message>
    <message>
        <source>Saving Map Terrain...</source>
        <translation>Enregistrement du terrain de la carte...</translation>
    </message>
    <message>
        <source>Saving Map Objects...</source>
        <translation>Enregistrement des objets de la carte...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Save Scenario?</source>
        <translation>Enregistrer le scénario&#xa0;?</translation>
    </message>
    <message>
        <source>Save scenario?</source>
        <translation>Enregistrer le scénario&#xa0;?</translation>
    </message>
    <message>
        <source>Save scenario &apos;%1&apos;?</source>
        <translation>Enregistrer le scénario « %1 »&#xa0;?</translation>
    </message>
    <message>
        <source>Unknown error while loading map(s).</source>
        <translation>Erreur inconnue lors du chargement de la ou des cartes.</translation>
    </message>
    <message>
        <source>Not enough free memory to load selected map(s).<byte value="xd"/>
<byte value="xd"/>
Quit any running programs not in use to free up system resources.</source>
        <translation>Pas assez de mémoire libre pour charger la ou les cartes choisies.<byte value="xd"/>
<byte value="xd"/>
Quittez les programmes en cours dont vous ne vous servez pas pour libérer des ressources système.</translation>
    </message>
    <message>
        <source>Processing stopped.</source>
        <translation>Traitement interrompu.</translation>
    </message>
    <message>
        <source>Not enough information to generate a map in &apos;%1&apos;.</source>
        <translation>Pas assez d&apos;informations pour générer une carte dans « %1 ».</translation>
    </message>
    <message>
        <source>Invalid version number &apos;%1&apos; in &apos;%2&apos; map.</source>
        <translation>Numéro de version « %1 » non valide dans la carte « %2 ».</translation>
    </message>
    <message>
        <source>Invalid map width &apos;%1&apos; in &apos;%2&apos; map.</source>
        <translation>Largeur de carte « %1 » non valide dans la carte « %2 ».</translation>
    </message>
    <message>
        <source>Invalid map height &apos;%1&apos; in &apos;%2&apos; map.</source>
        <translation>Hauteur de carte « %1 » non valide dans la carte « %2 ».</translation>
    </message>
    <message>
        <source>Invalid submaps width &apos;%1&apos; in &apos;%2&apos; map.</source>
        <translation>Largeur de sous-carte « %1 » non valide dans la carte « %2 ».</translation>
    </message>
    <message>
        <source>Invalid submaps height &apos;%1&apos; in &apos;%2&apos; map.</source>
        <translation>Hauteur de sous-carte « %1 » non valide dans la carte « %2 ».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; map may not be placed to the right of &apos;%2&apos; map.</source>
        <translation>La carte « %1 » ne peut pas être placée à droite de la carte « %2 ».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; map may not be placed below &apos;%2&apos; map.</source>
        <translation>La carte « %1 » ne peut pas être placée sous la carte « %2 ».</translation>
    </message>
    <message>
        <source>Hex skipped.</source>
        <translation>Hexagone ignoré.</translation>
    </message>
    <message>
        <source>Default used.</source>
        <translation>Valeur par défaut utilisée.</translation>
    </message>
    <message>
        <source>Invalid type &apos;%1&apos; in &apos;%2&apos; map.</source>
        <translation>Type « %1 » non valide dans la carte « %2 ».</translation>
    </message>
    <message>
        <source>Invalid coordinates &apos;(%1,%2)&apos; in &apos;%3&apos; map.</source>
        <translation>Coordonnées « (%1,%2) » non valides dans la carte « %3 ».</translation>
    </message>
    <message>
        <source>Invalid terrain feature &apos;%1&apos; for coordinates %2 in &apos;%3&apos; map.</source>
        <translation>Élément de terrain « %1 » non valide aux coordonnées %2 dans la carte « %3 ».</translation>
    </message>
    <message>
        <source>Invalid elevation for coordinates %1 in &apos;%2&apos; map.%3</source>
        <translation>Élévation non valide aux coordonnées %1 dans la carte « %2 ».%3</translation>
    </message>
    <message>
        <source>Invalid facing &apos;%1&apos; for object at coordinates %2 in &apos;%3&apos; map.</source>
        <translation>Orientation « %1 » non valide pour l&apos;objet aux coordonnées %2 dans la carte « %3 ».</translation>
    </message>
    <message>
        <source>No name supplied for object at coordinates %1 in &apos;%2&apos; map.</source>
        <translation>Aucun nom fourni pour l&apos;objet aux coordonnées %1 dans la carte « %2 ».</translation>
    </message>
    <message>
        <source>Invalid color &apos;%1&apos; for object at coordinates %2 in &apos;%3&apos; map.</source>
        <translation>Couleur « %1 » non valide pour l&apos;objet aux coordonnées %2 dans la carte « %3 ».</translation>
    </message>
    <message>
        <source>merged water</source>
        <translation>eau fusionnée</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <translation>« %1 »&#xa0;: %2</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>une FIFO, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>it could not be read to its end</source>
        <translation>impossible de le lire jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>Le fichier n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non autorisée</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Appel système interrompu</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Aucun périphérique ou adresse de ce nom</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ressource temporairement indisponible</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Impossible d&apos;allouer de la mémoire</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Lien entre périphériques non valide</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Aucun périphérique de ce nom</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Pas un dossier</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argument non valide</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Trop de fichiers ouverts dans le système</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Fichier programme en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus d&apos;espace disponible sur le support</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Trop de liens</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Dossier non vide</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Valeur trop grande pour le type de données</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Descripteur de fichier périmé</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>this game file is of version %1, which this program cannot read.</source>
        <translation>ce fichier de partie est de la version %1, que ce programme ne sait pas lire.</translation>
    </message>
    <message>
        <source>this is not a Skirmark game file.</source>
        <translation>ce n&apos;est pas un fichier de partie Skirmark.</translation>
    </message>
    <message>
        <source>the line &quot;start&quot; and the number of lines of the starting battlefield are missing.</source>
        <translation>la ligne « start » et le nombre de lignes du champ de bataille de départ manquent.</translation>
    </message>
    <message>
        <source>the starting battlefield ends before its %1 lines.</source>
        <translation>le champ de bataille de départ s&apos;arrête avant ses %1 lignes.</translation>
    </message>
    <message>
        <source>the starting battlefield does not load.</source>
        <translation>le champ de bataille de départ ne se charge pas.</translation>
    </message>
    <message>
        <source>the starting battlefield does not load: %1</source>
        <translation>le champ de bataille de départ ne se charge pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>the starting battlefield: %1</source>
        <translation>le champ de bataille de départ&#xa0;: %1</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters.</source>
        <translation>la ligne dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>the line has no check value.</source>
        <translation>la ligne n&apos;a pas de valeur de contrôle.</translation>
    </message>
    <message>
        <source>The record was changed after step %1.</source>
        <translation>L&apos;enregistrement a été modifié après l&apos;étape %1.</translation>
    </message>
    <message>
        <source>a game has at most %1 players.</source>
        <translation>une partie compte au plus %1 joueurs.</translation>
    </message>
    <message>
        <source>malformed player.</source>
        <translation>joueur mal formé.</translation>
    </message>
    <message>
        <source>a game needs at least two players.</source>
        <translation>une partie demande au moins deux joueurs.</translation>
    </message>
    <message>
        <source>malformed rules: %1.</source>
        <translation>règles mal formées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>malformed rules.</source>
        <translation>règles mal formées.</translation>
    </message>
    <message>
        <source>the game has more than %1 steps; the rest is not read.</source>
        <translation>la partie a plus de %1 étapes&#xa0;; la suite n&apos;est pas lue.</translation>
    </message>
    <message>
        <source>malformed bookmark.</source>
        <translation>signet mal formé.</translation>
    </message>
    <message>
        <source>malformed step.</source>
        <translation>étape mal formée.</translation>
    </message>
    <message>
        <source>step %1 is missing.</source>
        <translation>l&apos;étape %1 manque.</translation>
    </message>
    <message>
        <source>step %1 should be in turn %2 of %3.</source>
        <translation>l&apos;étape %1 devrait être au tour %2 de %3.</translation>
    </message>
    <message>
        <source>unknown step &apos;%1&apos;.</source>
        <translation>étape « %1 » inconnue.</translation>
    </message>
    <message>
        <source>malformed step %1.</source>
        <translation>étape %1 mal formée.</translation>
    </message>
    <message>
        <source>step %1 cannot be made: %2.</source>
        <translation>l&apos;étape %1 ne peut pas être jouée&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>&amp;View Readme.txt</source>
        <translation>&amp;Voir Readme.txt</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>frmCreateBattlefield</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 x %2	   %3 maps</source>
        <translation>%1 x %2	   %3 cartes</translation>
    </message>
    <message>
        <source>%1 x %2	   %3 map</source>
        <translation>%1 x %2	   %3 carte</translation>
    </message>
    <message>
        <source>Create Battlefield</source>
        <translation>Créer un champ de bataille</translation>
    </message>
    <message>
        <source>Step 1: Select Battlefield Size</source>
        <translation>Étape 1&#xa0;: taille du champ de bataille</translation>
    </message>
    <message>
        <source>Step 2: Specify Map Files</source>
        <translation>Étape 2&#xa0;: fichiers de carte</translation>
    </message>
    <message>
        <source>Step 3: Apply Map Files to Map Areas</source>
        <translation>Étape 3&#xa0;: fichiers de carte des zones</translation>
    </message>
    <message>
        <source>Select the number of maps to use for this game&apos;s battlefield. Use the image to the left as a guide.</source>
        <translation>Choisissez le nombre de cartes du champ de bataille de cette partie. L&apos;image de gauche sert de guide.</translation>
    </message>
    <message>
        <source>Specify a number of files to use throughout the battlefield. The order in which you add files is not important: the files you add here will be assigned to each area in the following step.</source>
        <translation>Indiquez les fichiers à utiliser sur le champ de bataille. L&apos;ordre d&apos;ajout n&apos;a pas d&apos;importance&#xa0;: à l&apos;étape suivante, les fichiers ajoutés ici seront affectés à chaque zone.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Re&amp;tirer</translation>
    </message>
    <message>
        <source>Assign a map file to each area or select (Random) to have the system choose one for you from the files you specified in the previous step. You also have the option of flipping or mirroring each map individually.</source>
        <translation>Affectez un fichier de carte à chaque zone, ou choisissez (Aléatoire) pour que le programme en prenne un parmi les fichiers de l&apos;étape précédente. Chaque carte peut aussi être retournée ou mise en miroir.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>File Assignment</source>
        <translation>Fichier affecté</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>&lt;&lt;  &amp;Back</source>
        <translation>&lt;&lt;  &amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Next  &gt;&gt;</source>
        <translation>&amp;Suivant  &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Add Map File</source>
        <translation>Ajouter un fichier de carte</translation>
    </message>
    <message>
        <source>Map Files (*.map)</source>
        <translation>Fichiers de carte (*.map)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Unknown error while creating battlefield.</source>
        <translation>Erreur inconnue lors de la création du champ de bataille.</translation>
    </message>
    <message>
        <source>Not enough free memory to process this many maps.</source>
        <translation>Pas assez de mémoire libre pour traiter autant de cartes.</translation>
    </message>
    <message>
        <source>(Random)</source>
        <translation>(Aléatoire)</translation>
    </message>
    <message>
        <source>None of the listed maps may be placed in area %1 beside the maps around it.</source>
        <translation>Aucune des cartes de la liste ne peut être placée dans la zone %1 à côté des cartes qui l&apos;entourent.</translation>
    </message>
</context>
<context>
    <name>frmDice</name>
    <message>
        <source>Dice Roller</source>
        <translation>Lanceur de dés</translation>
    </message>
    <message>
        <source>Enter roll in form of &quot;AdB+C&quot;.</source>
        <translation>Saisissez le jet sous la forme « AdB+C ».</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>frmMessageList</name>
    <message numerus="yes">
        <source>%n more message(s) of this load:</source>
        <translation>
            <numerusform>%n autre message de ce chargement&#xa0;:</numerusform>
            <numerusform>%n autres messages de ce chargement&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>(%1 more not listed)</source>
        <translation>(%1 autres non affichés)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>frmNeighbourTypes</name>
    <message>
        <source>Neighbour Types</source>
        <translation>Types voisins</translation>
    </message>
    <message>
        <source>&amp;Above:</source>
        <translation>Au-&amp;dessus&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>À d&amp;roite&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Below:</source>
        <translation>Au-dess&amp;ous&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>À &amp;gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Board types this sheet accepts beside it:</source>
        <translation>Types de plateau que cette feuille accepte à côté d&apos;elle&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmNewGame</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Players, in the order they move:</source>
        <translation>Joueurs, dans leur ordre de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Add &amp;Player</source>
        <translation>Ajouter un &amp;joueur</translation>
    </message>
    <message>
        <source>At this &amp;keyboard:</source>
        <translation>À ce &amp;clavier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Colour of player %1</source>
        <translation>Couleur du joueur %1</translation>
    </message>
    <message>
        <source>Player Colour</source>
        <translation>Couleur du joueur</translation>
    </message>
</context>
<context>
    <name>frmNewMapSheet</name>
    <message>
        <source>New Map Sheet</source>
        <translation>Nouvelle feuille de carte</translation>
    </message>
    <message>
        <source>&amp;Width (hexes):</source>
        <translation>&amp;Largeur (hexagones)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Height (hexes):</source>
        <translation>&amp;Hauteur (hexagones)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Board type:</source>
        <translation>&amp;Type de plateau&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmObject</name>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Down and Left</source>
        <translation>Bas gauche</translation>
    </message>
    <message>
        <source>Down and Right</source>
        <translation>Bas droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Up and Left</source>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <source>Up and Right</source>
        <translation>Haut droite</translation>
    </message>
    <message>
        <source>Edit Object</source>
        <translation>Modifier l&apos;objet</translation>
    </message>
    <message>
        <source>Add Object</source>
        <translation>Ajouter un objet</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;CHANGE</source>
        <translation>&amp;CHANGER</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Image Set:</source>
        <translation>Jeu d&apos;images&#xa0;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Select Object Color</source>
        <translation>Choisir la couleur de l&apos;objet</translation>
    </message>
</context>
<context>
    <name>frmPaper</name>
    <message>
        <source>Distance between two opposite flat sides of a hex on paper</source>
        <translation>Distance entre deux côtés plats opposés d&apos;un hexagone sur le papier</translation>
    </message>
    <message>
        <source>&amp;Hex size:</source>
        <translation>Taille d&apos;&amp;hexagone&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>Neighbouring pages show this much of the map twice, for trimming and taping</source>
        <translation>Les pages voisines montrent cette part de la carte en double, pour découper et coller</translation>
    </message>
    <message>
        <source>Page &amp;overlap:</source>
        <translation>&amp;Chevauchement des pages&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmRules</name>
    <message>
        <source>Entering another class:</source>
        <translation>Entrée dans une autre classe&#xa0;:</translation>
    </message>
    <message>
        <source>The cost to enter a hex of a class the table leaves at &quot;default&quot;.</source>
        <translation>Le coût pour entrer dans un hexagone d&apos;une classe que le tableau laisse à « défaut ».</translation>
    </message>
    <message>
        <source>Turning by one side:</source>
        <translation>Rotation d&apos;un côté&#xa0;:</translation>
    </message>
    <message>
        <source>The cost of turning to the next side.</source>
        <translation>Le coût pour tourner vers le côté suivant.</translation>
    </message>
    <message>
        <source>Along a road:</source>
        <translation>Le long d&apos;une route&#xa0;:</translation>
    </message>
    <message>
        <source>The cost to enter a hex whose road joins the road of the hex left.</source>
        <translation>Le coût pour entrer dans un hexagone dont la route prolonge celle de l&apos;hexagone quitté.</translation>
    </message>
    <message>
        <source>Per level up:</source>
        <translation>Par niveau en montée&#xa0;:</translation>
    </message>
    <message>
        <source>Added for every level a move climbs.</source>
        <translation>Ajouté pour chaque niveau gravi par un déplacement.</translation>
    </message>
    <message>
        <source>Per level down:</source>
        <translation>Par niveau en descente&#xa0;:</translation>
    </message>
    <message>
        <source>Added for every level a move descends.</source>
        <translation>Ajouté pour chaque niveau descendu par un déplacement.</translation>
    </message>
    <message>
        <source>Highest climb:</source>
        <translation>Montée maximale&#xa0;:</translation>
    </message>
    <message>
        <source>A move up more levels than this cannot be made.</source>
        <translation>Un déplacement ne peut pas monter de plus de niveaux que cela.</translation>
    </message>
    <message>
        <source>Eye height:</source>
        <translation>Hauteur des yeux&#xa0;:</translation>
    </message>
    <message>
        <source>How far above its hex a unit&apos;s eye stands.</source>
        <translation>À quelle hauteur au-dessus de son hexagone se trouve l&apos;œil d&apos;une unité.</translation>
    </message>
    <message>
        <source>Sight blocked at cost:</source>
        <translation>Vue bloquée à partir du coût&#xa0;:</translation>
    </message>
    <message>
        <source>Sight is blocked where the sight costs add up to this (0: never).</source>
        <translation>La vue est bloquée là où la somme des coûts de vue atteint cette valeur (0&#xa0;: jamais).</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Terrain classes: what entering a hex costs, whether it can be entered, how high its terrain stands and what looking through it costs.</source>
        <translation>Classes de terrain&#xa0;: ce que coûte l&apos;entrée dans un hexagone, s&apos;il peut être franchi, la hauteur de son terrain et ce que coûte la vue à travers lui.</translation>
    </message>
    <message>
        <source>Terrain class</source>
        <translation>Classe de terrain</translation>
    </message>
    <message>
        <source>Move cost</source>
        <translation>Coût de déplacement</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Infranchissable</translation>
    </message>
    <message>
        <source>Sight height</source>
        <translation>Hauteur de vue</translation>
    </message>
    <message>
        <source>Sight cost</source>
        <translation>Coût de vue</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Sight</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Charger...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Valeurs par &amp;défaut</translation>
    </message>
    <message>
        <source>default</source>
        <translation>défaut</translation>
    </message>
    <message>
        <source>The file could not be read (it is missing, not a regular file, or too large).</source>
        <translation>Le fichier n&apos;a pas pu être lu (il manque, n&apos;est pas un fichier ordinaire ou est trop grand).</translation>
    </message>
    <message>
        <source>Save Rules As</source>
        <translation>Enregistrer les règles sous</translation>
    </message>
    <message>
        <source>Load Rules</source>
        <translation>Charger des règles</translation>
    </message>
    <message>
        <source>Rules files (*.json)</source>
        <translation>Fichiers de règles (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The rules in &apos;%1&apos; were not loaded: %2</source>
        <translation>Les règles de « %1 » n&apos;ont pas été chargées&#xa0;: %2</translation>
    </message>
    <message>
        <source>The rules were not saved to &apos;%1&apos;: %2</source>
        <translation>Les règles n&apos;ont pas été enregistrées dans « %1 »&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>frmTable</name>
    <message>
        <source>Host Table</source>
        <translation>Ouvrir une table</translation>
    </message>
    <message>
        <source>Join Table</source>
        <translation>Rejoindre une table</translation>
    </message>
    <message>
        <source>Play this game with players elsewhere, in a chat room of an XMPP server.</source>
        <translation>Jouer cette partie avec des joueurs à distance, dans un salon de discussion d&apos;un serveur XMPP.</translation>
    </message>
    <message>
        <source>Sit down at a game held in a chat room of an XMPP server.</source>
        <translation>Prendre place à une partie tenue dans un salon de discussion d&apos;un serveur XMPP.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>&amp;Account:</source>
        <translation>&amp;Compte&#xa0;:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>R&amp;emember the password in the desktop&apos;s keyring</source>
        <translation>Mémoriser le mot de passe dans le &amp;trousseau du bureau</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>the account&apos;s own (or host:port)</source>
        <translation>celui du compte (ou hôte:port)</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>Ser&amp;veur&#xa0;:</translation>
    </message>
    <message>
        <source>Certificate to trust</source>
        <translation>Certificat de confiance</translation>
    </message>
    <message>
        <source>only for a server with a certificate of its own</source>
        <translation>seulement pour un serveur ayant son propre certificat</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Certificate:</source>
        <translation>Cert&amp;ificat&#xa0;:</translation>
    </message>
    <message>
        <source>Certificates (*.crt *.pem);;All Files (*)</source>
        <translation>Certificats (*.crt *.pem);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>&amp;Room:</source>
        <translation>&amp;Salon&#xa0;:</translation>
    </message>
    <message>
        <source>Room password</source>
        <translation>Mot de passe du salon</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Room pass&amp;word:</source>
        <translation>Mot de passe du sa&amp;lon&#xa0;:</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>&amp;You play:</source>
        <translation>Vous &amp;jouez&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;it as:</source>
        <translation>Prendre place &amp;en tant que&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>The account is written user@server.</source>
        <translation>Un compte s&apos;écrit utilisateur@serveur.</translation>
    </message>
    <message>
        <source>The account needs its password.</source>
        <translation>Le compte a besoin de son mot de passe.</translation>
    </message>
    <message>
        <source>The server is written host or host:port.</source>
        <translation>Un serveur s&apos;écrit hôte ou hôte:port.</translation>
    </message>
    <message>
        <source>The room is written name@service.</source>
        <translation>Un salon s&apos;écrit nom@service.</translation>
    </message>
</context>
<context>
    <name>frmUnderlay</name>
    <message>
        <source>Underlay Image</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>No picture chosen.</source>
        <translation>Aucune image choisie.</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation>&amp;Image...</translation>
    </message>
    <message>
        <source>Click the centres of two hexes of the picture, far apart, and name each: its label as the status line shows it (0305), or its column and row (3,5).</source>
        <translation>Cliquez au centre de deux hexagones de l&apos;image, éloignés l&apos;un de l&apos;autre, et nommez chacun&#xa0;: par son repère tel que la ligne d&apos;état l&apos;affiche (0305), ou par sa colonne et sa rangée (3,5).</translation>
    </message>
    <message>
        <source>click the picture, or type x, y</source>
        <translation>cliquez sur l&apos;image ou tapez x, y</translation>
    </message>
    <message>
        <source>The hex&apos;s centre in the picture, in its pixels from the top left corner</source>
        <translation>Le centre de l&apos;hexagone dans l&apos;image, en pixels depuis le coin supérieur gauche</translation>
    </message>
    <message>
        <source>at</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>&amp;First hex:</source>
        <translation>&amp;Premier hexagone&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Second hex:</source>
        <translation>&amp;Deuxième hexagone&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Opacité&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>The picture is too large (more than 100 million pixels).</source>
        <translation>L&apos;image est trop grande (plus de 100 millions de pixels).</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1.</source>
        <translation>L&apos;image ne peut pas être lue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Choose a picture first.</source>
        <translation>Choisissez d&apos;abord une image.</translation>
    </message>
    <message>
        <source>Click the centres of two hexes of the picture.</source>
        <translation>Cliquez au centre de deux hexagones de l&apos;image.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no hex of the battlefield.</source>
        <translation>« %1 » ne désigne aucun hexagone du champ de bataille.</translation>
    </message>
    <message>
        <source>Name two different hexes.</source>
        <translation>Nommez deux hexagones différents.</translation>
    </message>
    <message>
        <source>Click two points of the picture that lie apart.</source>
        <translation>Cliquez sur deux points de l&apos;image éloignés l&apos;un de l&apos;autre.</translation>
    </message>
</context>
</TS>
