<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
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
        <source>Ivolane : SDL2_mixer est introuvable ; installez le paquet %1 pour entendre le jeu.</source>
        <translation>Ivolane: SDL2_mixer is missing; install the package %1 to hear the game.</translation>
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

Have fun!!!
</translation>
    </message>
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
