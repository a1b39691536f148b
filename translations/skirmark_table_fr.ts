<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>GameTransfer</name>
    <message>
        <source>it is not encrypted (https)</source>
        <translation>elle n&apos;est pas chiffrée (https)</translation>
    </message>
    <message>
        <source>it is no address</source>
        <translation>ce n&apos;est pas une adresse</translation>
    </message>
    <message>
        <source>it carries a user name</source>
        <translation>elle contient un nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>it is not https</source>
        <translation>elle n&apos;est pas en https</translation>
    </message>
    <message>
        <source>it is on neither this account&apos;s server nor the room&apos;s</source>
        <translation>elle n&apos;est ni sur le serveur de ce compte ni sur celui du salon</translation>
    </message>
    <message>
        <source>it took too long</source>
        <translation>cela a pris trop de temps</translation>
    </message>
    <message>
        <source>it is larger than said</source>
        <translation>c&apos;est plus gros qu&apos;annoncé</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>le serveur a répondu %1</translation>
    </message>
</context>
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
    <message>
        <source>no answer</source>
        <translation>aucune réponse</translation>
    </message>
    <message>
        <source>an error</source>
        <translation>une erreur</translation>
    </message>
    <message>
        <source>the service&apos;s answer has no place</source>
        <translation>la réponse du service n&apos;indique aucun emplacement</translation>
    </message>
    <message>
        <source>the service&apos;s answer has no valid place</source>
        <translation>la réponse du service n&apos;indique aucun emplacement valide</translation>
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
    <message>
        <source>the upload service did not answer</source>
        <translation>le service de téléversement n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>the place the server gave: %1</source>
        <translation>l&apos;emplacement donné par le serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Passed over the game at the address from %1: its size is not the one given.</source>
        <translation>Partie à l&apos;adresse de %1 ignorée&#xa0;: sa taille n&apos;est pas celle annoncée.</translation>
    </message>
    <message>
        <source>The game from %1 could not be fetched (%2): asking for it in parts.</source>
        <translation>La partie de %1 n&apos;a pas pu être récupérée (%2)&#xa0;: elle est demandée en morceaux.</translation>
    </message>
    <message>
        <source>no upload service</source>
        <translation>aucun service de téléversement</translation>
    </message>
    <message>
        <source>The game could not be uploaded (%1): it goes in parts.</source>
        <translation>La partie n&apos;a pas pu être téléversée (%1)&#xa0;: elle part en morceaux.</translation>
    </message>
    <message>
        <source>Passed over the address of a game from %1: %2.</source>
        <translation>Adresse d&apos;une partie de %1 ignorée&#xa0;: %2.</translation>
    </message>
</context>
</TS>
