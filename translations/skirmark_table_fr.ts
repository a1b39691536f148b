<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TableConnection</name>
    <message>
        <source>The server closed the connection before this seat signed in: the account, its password or the server&apos;s certificate may be wrong.</source>
        <translation>Le serveur a fermé la connexion avant que cette place ne se connecte&#xa0;: le compte, son mot de passe ou le certificat du serveur est peut-être faux.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>La connexion a été fermée.</translation>
    </message>
    <message>
        <source>The room refused this seat.</source>
        <translation>Le salon a refusé cette place.</translation>
    </message>
    <message>
        <source>The room&apos;s password is wrong.</source>
        <translation>Le mot de passe du salon est faux.</translation>
    </message>
    <message>
        <source>That name is taken in the room.</source>
        <translation>Ce nom est déjà pris dans le salon.</translation>
    </message>
    <message>
        <source>The room does not let this account in.</source>
        <translation>Le salon n&apos;accepte pas ce compte.</translation>
    </message>
    <message>
        <source>The server would not set up the new room.</source>
        <translation>Le serveur a refusé de créer le nouveau salon.</translation>
    </message>
    <message>
        <source>The server could not be reached.</source>
        <translation>Le serveur est injoignable.</translation>
    </message>
</context>
<context>
    <name>TableSeat</name>
    <message>
        <source>The game does not replay: %1</source>
        <translation>La partie ne se rejoue pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Passed over a message from %1: %2.</source>
        <translation>Message de %1 ignoré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 asked for the chair of player %2, who is not in the game.</source>
        <translation>%1 a demandé le siège du joueur %2, qui n&apos;est pas dans la partie.</translation>
    </message>
    <message>
        <source>%1 asked for the chair of player %2, which %3 holds.</source>
        <translation>%1 a demandé le siège du joueur %2, qu&apos;occupe %3.</translation>
    </message>
    <message>
        <source>Passed over a step from %1: %2.</source>
        <translation>Étape de %1 ignorée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it has no check value</source>
        <translation>elle n&apos;a pas de valeur de contrôle</translation>
    </message>
    <message>
        <source>%1 holds no chair</source>
        <translation>%1 n&apos;occupe aucun siège</translation>
    </message>
    <message>
        <source>another step came first</source>
        <translation>une autre étape est arrivée avant</translation>
    </message>
    <message>
        <source>its check value is wrong</source>
        <translation>sa valeur de contrôle est fausse</translation>
    </message>
    <message>
        <source>Passed over a game from %1: it is larger than %2 MB.</source>
        <translation>Partie de %1 ignorée&#xa0;: elle dépasse %2 Mo.</translation>
    </message>
    <message>
        <source>Passed over a game from %1: %2</source>
        <translation>Partie de %1 ignorée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Passed over a game from %1: it is not the game its address was given for.</source>
        <translation>Partie de %1 ignorée&#xa0;: ce n&apos;est pas la partie pour laquelle son adresse a été donnée.</translation>
    </message>
</context>
</TS>
