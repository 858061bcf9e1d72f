<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLE NON PRIS EN CHARGE</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>ÉCHEC DE L'INITIALISATION</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL MAL FORMÉE</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>FONCTION NON INTÉGRÉE</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>IMPOSSIBLE DE RÉSOUDRE LE PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>IMPOSSIBLE DE RÉSOUDRE L'HÔTE</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>CONNEXION IMPOSSIBLE</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RÉPONSE DU SERVEUR INATTENDUE</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACCÈS DISTANT REFUSÉ</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>ÉCHEC DE L'ACCEPTATION FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RÉPONSE PASS FTP INATTENDUE</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>DÉLAI D'ACCEPTATION FTP DÉPASSÉ</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RÉPONSE PASV FTP INATTENDUE</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMAT FTP 227 INATTENDU</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>IMPOSSIBLE D'OBTENIR L'HÔTE FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLÈME HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>IMPOSSIBLE DE DÉFINIR LE TYPE FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>FICHIER PARTIEL</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>IMPOSSIBLE DE RÉCUPÉRER LE FICHIER FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLÈTE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERREUR QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP A RENVOYÉ UNE ERREUR</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERREUR D'ÉCRITURE</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLÈTE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>ÉCHEC DE L'ENVOI</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERREUR DE LECTURE</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MÉMOIRE INSUFFISANTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>DÉLAI D'OPÉRATION DÉPASSÉ</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLÈTE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>ÉCHEC DE PORT FTP</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>IMPOSSIBLE D'UTILISER REST FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLÈTE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERREUR DE PLAGE</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERREUR HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERREUR DE CONNEXION SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>REPRISE DU TÉLÉCHARGEMENT IMPOSSIBLE</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>IMPOSSIBLE DE LIRE LE FICHIER</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LIAISON LDAP IMPOSSIBLE</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>ÉCHEC DE LA RECHERCHE LDAP</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLÈTE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FONCTION INTROUVABLE</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>INTERROMPU PAR LE RAPPEL</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGUMENT DE FONCTION INCORRECT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLÈTE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>ÉCHEC DE L'INTERFACE</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLÈTE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TROP DE REDIRECTIONS</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPTION INCONNUE</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SYNTAXE D'OPTION TELNET</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLÈTE50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLÈTE51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>AUCUNE DONNÉE REÇUE</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MOTEUR SSL INTROUVABLE</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>ÉCHEC DE LA CONFIGURATION DU MOTEUR SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERREUR D'ENVOI</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERREUR DE RÉCEPTION</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLÈTE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLÈME DE CERTIFICAT SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>ERREUR DE CHIFFREMENT SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>ÉCHEC DE LA VÉRIFICATION DU PAIR</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>ENCODAGE DU CONTENU INCORRECT</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL LDAP NON VALIDE</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>TAILLE DE FICHIER DÉPASSÉE</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>ÉCHEC DE L'UTILISATION DE SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>ÉCHEC DU REMBOBINAGE À L'ENVOI</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>ÉCHEC DE L'INITIALISATION DU MOTEUR SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>CONNEXION REFUSÉE</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP : FICHIER INTROUVABLE</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP : PERMISSION REFUSÉE</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISQUE DISTANT PLEIN</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP : OPÉRATION INTERDITE</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP : ID DE TRANSFERT INCONNU</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>LE FICHIER DISTANT EXISTE DÉJÀ</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP : UTILISATEUR INEXISTANT</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>ÉCHEC DE LA CONVERSION</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSION REQUISE</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>FICHIER DE CERTIFICAT CA SSL INCORRECT</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>FICHIER DISTANT INTROUVABLE</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERREUR SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>ÉCHEC DE LA FERMETURE SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>SOCKET NON PRÊT</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>FICHIER CRL SSL INCORRECT</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERREUR D'ÉMETTEUR SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>ÉCHEC DE PRET FTP</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERREUR CSEQ RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERREUR DE SESSION RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>LISTE DE FICHIERS FTP INCORRECTE</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>ÉCHEC DU BLOC</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>AUCUNE CONNEXION DISPONIBLE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>LA CLÉ PUBLIQUE SSL ÉPINGLÉE NE CORRESPOND PAS</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>STATUT DE CERTIFICAT SSL INVALIDE</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERREUR DE FLUX HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>APPEL D'API RÉCURSIF</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERREUR D'AUTHENTIFICATION</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLÈME HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERREUR DE CONNEXION QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ERREUR D'OUVERTURE DU FICHIER</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERREUR INTERNE</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERREUR DE TÉLÉCHARGEMENT</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ERREUR D'ANALYSE DE L'URL</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP : REQUÊTE NON VALIDE</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP : NON AUTORISÉ</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP : ACCÈS INTERDIT</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP : FICHIER INTROUVABLE</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP : RESSOURCE INTERDITE</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP : NON ACCEPTABLE</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP : AUTHENTIFICATION PROXY REQUISE</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP : PLUS DISPONIBLE</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP : ÉCHEC DE LA PRÉCONDITION</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP : URI DE LA REQUÊTE TROP LONG</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP : ERREUR INTERNE DU SERVEUR</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP : LE SERVEUR NE PREND PAS EN CHARGE LA REQUÊTE</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP : ERREUR DE PASSERELLE</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP : SERVICE INDISPONIBLE</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
</context>
</TS>
