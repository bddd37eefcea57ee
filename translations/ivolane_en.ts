<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Acces</name>
    <message>
        <source>Le tapis et la feuille</source>
        <translation>The mat and the sheet</translation>
    </message>
    <message>
        <source>Dé %1 : %2</source>
        <translation>Die %1: %2</translation>
    </message>
    <message>
        <source>Dé %1</source>
        <translation>Die %1</translation>
    </message>
    <message>
        <source>gardé</source>
        <translation>kept</translation>
    </message>
    <message>
        <source>sur le tapis</source>
        <translation>on the mat</translation>
    </message>
    <message>
        <source>La feuille de score</source>
        <translation>The score sheet</translation>
    </message>
    <message>
        <source>libre</source>
        <translation>free</translation>
    </message>
    <message>
        <source>libre : %1 points avec ces dés</source>
        <translation>free: %1 points with these dice</translation>
    </message>
    <message>
        <source>Au tour de %1 : lancers faits %2, lancers restants %3</source>
        <translation>%1 to play: throws made %2, throws left %3</translation>
    </message>
    <message>
        <source>%1, lancer %2 : %3</source>
        <translation>%1, throw %2: %3</translation>
    </message>
    <message>
        <source>%1 garde le dé %2 : %3</source>
        <translation>%1 keeps die %2: %3</translation>
    </message>
    <message>
        <source>%1 remet le dé %2 sur le tapis</source>
        <translation>%1 puts die %2 back on the mat</translation>
    </message>
    <message>
        <source>%1 marque %2 en %3</source>
        <translation>%1 scores %2 in %3</translation>
    </message>
    <message>
        <source>À %1 de jouer</source>
        <translation>%1 to play</translation>
    </message>
    <message>
        <source>Partie terminée : le palmarès s&apos;ouvre</source>
        <translation>Game over: the hall of fame opens</translation>
    </message>
</context>
<context>
    <name>Boutons</name>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nouvelle partie</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Joueur %1</source>
        <translation>Player %1</translation>
    </message>
</context>
<context>
    <name>Etat</name>
    <message>
        <source>permission refusée</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>disque plein</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>taille de fichier limitée</source>
        <translation>file size limited</translation>
    </message>
    <message>
        <source>disque en lecture seule</source>
        <translation>read-only disk</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>trop de liens symboliques</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>nom trop long</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>erreur système n° %1</source>
        <translation>system error no. %1</translation>
    </message>
    <message>
        <source>Ivolane : impossible de lire ETAT.YAM dans %1%2 ; la partie enregistrée est conservée.</source>
        <translation>Ivolane: cannot read ETAT.YAM in %1%2; the saved game is kept.</translation>
    </message>
    <message>
        <source>Ivolane : ETAT.YAM dans %1 n&apos;est pas un fichier ordinaire%2 ; il est laissé tel quel.</source>
        <translation>Ivolane: ETAT.YAM in %1 is not a regular file%2; it is left as it is.</translation>
    </message>
    <message>
        <source>Ivolane : impossible de créer ETAT.YAM dans %1%2 ; sans lui, aucune partie ne peut être enregistrée.</source>
        <translation>Ivolane: cannot create ETAT.YAM in %1%2; without it, no game can be saved.</translation>
    </message>
    <message>
        <source>Ivolane : ETAT.YAM dans %1 était abîmé ; la partie reprend avec ce qui a pu en être lu, et le fichier d&apos;origine est copié dans %2.</source>
        <translation>Ivolane: ETAT.YAM in %1 was damaged; the game goes on from what could be read of it, and the original file is copied to %2.</translation>
    </message>
    <message>
        <source>Ivolane : ETAT.YAM dans %1 était abîmé ; la partie reprend avec ce qui a pu en être lu, mais sa copie %2 n&apos;a pu être faite%3 : il reste tel quel jusqu&apos;au prochain enregistrement.</source>
        <translation>Ivolane: ETAT.YAM in %1 was damaged; the game goes on from what could be read of it, but its copy %2 could not be made%3: it stays as it is until the next save.</translation>
    </message>
    <message>
        <source>Ivolane : le jeu est déjà ouvert dans %1 ; une seule partie à la fois par dossier.</source>
        <translation>Ivolane: the game is already open in %1; one game at a time per folder.</translation>
    </message>
    <message>
        <source>Partie non enregistrée : fichier protégé</source>
        <translation>Game not saved: file protected</translation>
    </message>
    <message>
        <source>Partie non enregistrée : ETAT.YAM bloqué</source>
        <translation>Game not saved: ETAT.YAM blocked</translation>
    </message>
    <message>
        <source>Partie non enregistrée : disque plein !</source>
        <translation>Game not saved: disk full!</translation>
    </message>
    <message>
        <source>Partie non enregistrée : accès refusé !</source>
        <translation>Game not saved: access denied!</translation>
    </message>
    <message>
        <source>Partie non enregistrée : erreur disque !</source>
        <translation>Game not saved: disk error!</translation>
    </message>
    <message>
        <source>Ivolane : l&apos;adresse d&apos;appel du jeu ouvert est prise par un programme d&apos;un autre utilisateur ; sa fenêtre n&apos;a pas pu être mise au premier plan.</source>
        <translation>Ivolane: the open game&apos;s call address is taken by a program of another user; its window could not be brought to the front.</translation>
    </message>
    <message>
        <source>Ivolane : impossible de copier %1 dans %2 ; le jeu démarre sans lui.</source>
        <translation>Ivolane: cannot copy %1 into %2; the game starts without it.</translation>
    </message>
</context>
<context>
    <name>Feuille</name>
    <message>
        <source>As</source>
        <translation>Ones</translation>
    </message>
    <message>
        <source>Deux</source>
        <translation>Twos</translation>
    </message>
    <message>
        <source>Trois</source>
        <translation>Threes</translation>
    </message>
    <message>
        <source>Quatre</source>
        <translation>Fours</translation>
    </message>
    <message>
        <source>Cinq</source>
        <translation>Fives</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sixes</translation>
    </message>
    <message>
        <source>Total 1</source>
        <translation>Total 1</translation>
    </message>
    <message>
        <source>Brelan</source>
        <translation>3 of a kind</translation>
    </message>
    <message>
        <source>Carré</source>
        <translation>4 of a kind</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>Petite</source>
        <translation>Sm. straight</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Lg. straight</translation>
    </message>
    <message>
        <source>Yam</source>
        <translation>Yam</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Total 2</source>
        <translation>Total 2</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Cliquez une combinaison du tableau !</source>
        <translation>Click a combination on the score sheet!</translation>
    </message>
    <message>
        <source>Il n&apos;y a aucun dé en jeux !</source>
        <translation>There is no die in play!</translation>
    </message>
    <message>
        <source>Vous gagnez un tour supplémentaire !</source>
        <translation>You win an extra turn!</translation>
    </message>
    <message>
        <source>Cliquez sur une case vide !</source>
        <translation>Click an empty cell!</translation>
    </message>
    <message>
        <source>Ouahou ! Excellent score !</source>
        <translation>Wow! Excellent score!</translation>
    </message>
</context>
<context>
    <name>PannesSon</name>
    <message>
        <source>Ivolane : %1 est introuvable dans %2 ; ce son reste muet.</source>
        <translation>Ivolane: %1 is not in %2; this sound stays silent.</translation>
    </message>
    <message>
        <source>Ivolane : %1 dans %2 est abîmé ou d&apos;un format inconnu ; ce son reste muet.</source>
        <translation>Ivolane: %1 in %2 is damaged or of an unknown format; this sound stays silent.</translation>
    </message>
    <message>
        <source>Ivolane : aucune sortie audio ne s&apos;ouvre (pas de carte son, ou elle est occupée) ; le jeu reste muet.</source>
        <translation>Ivolane: no audio output opens (no sound card, or it is busy); the game stays silent.</translation>
    </message>
    <message>
        <source>Ivolane : aucune banque General MIDI pour jouer %1 ; installez le paquet %2.</source>
        <translation>Ivolane: no General MIDI bank to play %1; install the package %2.</translation>
    </message>
    <message>
        <source>Ivolane : SDL2 est introuvable ; installez le paquet %1 pour entendre le jeu.</source>
        <translation>Ivolane: SDL2 is missing; install the package %1 to hear the game.</translation>
    </message>
    <message>
        <source>%1 introuvable</source>
        <translation>%1 not found</translation>
    </message>
    <message>
        <source>%1 illisible</source>
        <translation>%1 unreadable</translation>
    </message>
    <message>
        <source>Aucune sortie audio</source>
        <translation>No audio output</translation>
    </message>
    <message>
        <source>Musique muette : installez %1</source>
        <translation>Music silent: install %1</translation>
    </message>
    <message>
        <source>Jeu muet : installez %1</source>
        <translation>Game silent: install %1</translation>
    </message>
    <message>
        <source>Ivolane : FluidSynth est introuvable pour jouer %1 ; installez le paquet %2.</source>
        <translation>Ivolane: FluidSynth is missing to play %1; install the package %2.</translation>
    </message>
</context>
<context>
    <name>TCadreGeneral</name>
    <message>
        <source>A propos d&apos;Ivolane 2010</source>
        <translation>About Ivolane 2010</translation>
    </message>
    <message>
        <source>L&apos;aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Les paramètres</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>A propos de Corvane système</source>
        <translation>About Corvane système</translation>
    </message>
    <message>
        <source>Valide le coup</source>
        <translation>Play the throw</translation>
    </message>
    <message>
        <source>Gobelet</source>
        <translation>Cup</translation>
    </message>
    <message>
        <source>Lance les dés</source>
        <translation>Throws the dice</translation>
    </message>
</context>
<context>
    <name>TInfobox</name>
    <message>
        <source>  Ivolane 2010                                       Assistance on line :)</source>
        <translation>  Ivolane 2010                                         Help on line :)</translation>
    </message>
    <message>
        <source>Messagerie</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>TOKBottomDlgAide</name>
    <message>
        <source>              Règles du jeu et Fonctionnalités</source>
        <translation>                      Rules and Features</translation>
    </message>
    <message>
        <source>A propos de Corvane</source>
        <translation>About Corvane</translation>
    </message>
    <message>
        <source>Boite à outils</source>
        <translation>Toolbox</translation>
    </message>
    <message>
        <source>A propos d&apos;Ivolane</source>
        <translation>About Ivolane</translation>
    </message>
    <message>
        <source>Gobelet</source>
        <translation>Cup</translation>
    </message>
    <message>
        <source>Annulation de la partie en cours</source>
        <translation>Cancel the current game</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Légende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>    Règles du jeu
    =============

Cliquez sur le gobelet pour lancer les dés. Cliquez sur les dés que vous voulez garder, puis relancez les autres une ou deux fois encore.
Après un lancer, un clic sur un dé du tapis le met de côté ; un clic sur un dé mis de côté le remet sur le tapis.
Vous avez droit à trois lancers par tour ; choisissez ensuite la meilleure ligne du tableau en cliquant sur une case vide.

Barème des points :
As à Six : la somme des dés de la valeur ; bonus de 30 points si le total dépasse 60.
Brelan : la somme de tous les dés.
Carré : la somme de tous les dés.
Full : 25 points.
Petite suite (4 dés) : 30 points.
Grande suite (5 dés) : 40 points.
YAM (5 dés égaux) : 50 points.
Second YAM : 50 points de bonus et un tour de plus.
Chance : la somme de tous les dés.

   Fonctionnalités :
   =================

Le bouton Quitter enregistre la partie dans le fichier &quot;ETAT.YAM&quot; : au prochain lancement, le jeu reprend à l&apos;identique.
La case de fermeture de la fenêtre quitte le jeu sans rien enregistrer.
Ne modifiez pas le fichier &quot;ETAT.YAM&quot; à la main ; le supprimer remet les paramètres à zéro.

La boîte à outils permet d&apos;inscrire jusqu&apos;à 8 noms.
Un seul nom : partie en solitaire à la poursuite du meilleur score (colonne TOP).
Le nom YAM fait jouer l&apos;ordinateur ; YAM seul, c&apos;est le mode démonstration.
Un clic de souris pendant que YAM joue donne sa colonne à XXX : vous prenez sa place.
Le bouton d&apos;annulation de la partie en cours remet les scores à zéro.
Les options &quot;Sons&quot; et &quot;Musique&quot; se changent à tout moment.
La musique peut être remplacée par un autre fichier nommé &quot;ivolane.mid&quot;.
Le bouton Corvane donne des informations sur Corvane système, le bouton Ivolane sur le jeu.

   Au clavier :
   ============

Tab et Maj+Tab vont d&apos;un objet à l&apos;autre : le gobelet, les dés, vos cases libres, les boutons ; Espace ou Entrée agit sur l&apos;objet encadré.
R ou Ctrl+R lance les dés, comme le gobelet, et reprend la colonne de YAM pendant qu&apos;il joue.
Les touches 1 à 5 mettent de côté le dé de ce numéro, qui va dans la case du même rang sous le tapis, ou le remettent sur le tapis.
Les flèches haut et bas parcourent vos cases libres, gauche et droite les dés ; Entrée marque la case encadrée.
F1 ouvre cette aide, Ctrl+virgule les paramètres ; Ctrl+Q demande à quitter, comme le bouton Quitter.
Dans les autres fenêtres, Tab va d&apos;une commande à l&apos;autre, Entrée valide et Échap annule.

Bon amusement !!!
</source>
        <translation>    Rules of the game
    =================

Click the cup to throw the dice. Click the dice you want to keep, then throw the others once or twice more.
After a throw, a click on a die on the mat sets it aside; a click on a die set aside puts it back on the mat.
You have three throws a turn; then choose the best row of the sheet by clicking an empty cell.

Scoring:
Ones to Sixes: the sum of the dice of that value; a bonus of 30 points if the total is over 60.
Three of a kind: the sum of all the dice.
Four of a kind: the sum of all the dice.
Full house: 25 points.
Small straight (4 dice): 30 points.
Large straight (5 dice): 40 points.
YAM (5 equal dice): 50 points.
A second YAM: a bonus of 50 points and one more turn.
Chance: the sum of all the dice.

   Features:
   =========

The Quit button saves the game in the file &quot;ETAT.YAM&quot;: at the next start, the game resumes exactly where it was.
The window&apos;s close box quits the game without saving anything.
Do not edit the file &quot;ETAT.YAM&quot; by hand; deleting it resets the settings.

The toolbox takes up to 8 names.
One name alone: a solo game chasing the best score (the TOP column).
The name YAM makes the computer play; YAM alone is the demonstration mode.
A mouse click while YAM plays gives its column to XXX: you take its place.
The button that cancels the current game resets the scores.
The &quot;Sound&quot; and &quot;Music&quot; options can be changed at any time.
The music can be replaced by another file named &quot;ivolane.mid&quot;.
The Corvane button tells about Corvane système, the Ivolane button about the game.

   With the keyboard:
   ==================

Tab and Shift+Tab go from one thing to the next: the cup, the dice, your free cells, the buttons; Space or Enter acts on the framed one.
R or Ctrl+R throws the dice, as the cup does, and takes YAM&apos;s column over while it plays.
The keys 1 to 5 set the die of that number aside, into the slot of the same rank under the mat, or put it back on the mat.
The up and down arrows go through your free cells, left and right through the dice; Enter scores the framed cell.
F1 opens this help, Ctrl+comma the settings; Ctrl+Q asks to quit, as the Quit button does.
In the other windows, Tab goes from one control to the next, Enter confirms and Escape cancels.

Have fun!!!
</translation>
    </message>
</context>
<context>
    <name>TOKBottomDlgLogo</name>
    <message>
        <source>             A propos d&apos;Ivolane 2010</source>
        <translation>                 About Ivolane 2010</translation>
    </message>
    <message>
        <source>        
   Ce jeu est la version Windows du célèbre Yams
   de Corvane système :)

   Merci pour vos encouragements ;-))</source>
        <translation>        
   This game is the Windows version of the famous Yams
   by Corvane système :)

   Thank you for your encouragement ;-))</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>TOKBottomDlgParam</name>
    <message>
        <source>         Paramètres </source>
        <translation>          Settings </translation>
    </message>
    <message>
        <source>Engagés :</source>
        <translation>Players:</translation>
    </message>
    <message>
        <source>Musique</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Sons</source>
        <translation>Sound</translation>
    </message>
</context>
<context>
    <name>TPalmares</name>
    <message>
        <source>                           Palmarès</source>
        <translation>                        Hall of fame</translation>
    </message>
</context>
<context>
    <name>TQuitterBox1</name>
    <message>
        <source> Remplacer   YAM ?</source>
        <translation> Replace   YAM?</translation>
    </message>
</context>
<context>
    <name>Toile</name>
    <message>
        <source>Ivolane : image manquante %1</source>
        <translation>Ivolane: missing picture %1</translation>
    </message>
</context>
</TS>
