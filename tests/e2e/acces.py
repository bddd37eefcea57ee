#!/usr/bin/python3
"""The game as a screen reader meets it: the built program on a virtual screen, with an AT-SPI
bus of its own, read and played through the AT-SPI client library alone.

Run inside a D-Bus session of its own: dbus-run-session -- acces.py PROGRAMME
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

PROGRAMME = os.path.abspath(sys.argv[1])

# A game saved by two players: Alice scored As and Deux, Bob As; Bob has thrown once.
LIGNES = ["006012" + "9" * 36, "004" + "9" * 39] + ["9" * 42] * 6
LIGNES += ["Alice,Bob, "] + ["0" * 31] * 11 + ["35261000110301220"]

echecs = []


def verifie(condition, quoi):
    if not condition:
        echecs.append(quoi)
        print("ÉCHEC :", quoi, flush=True)
    return condition


def attend(condition, secondes=20):
    """Lets the events come in until the condition holds, or the time is out."""
    contexte = GLib.MainContext.default()
    fin = time.monotonic() + secondes
    while time.monotonic() < fin:
        while contexte.iteration(False):
            pass
        valeur = condition()
        if valeur:
            return valeur
        time.sleep(0.02)
    return condition()


def enfants(o):
    return [o.getChildAtIndex(i) for i in range(o.childCount)]


def tous(o):
    yield o
    for e in enfants(o):
        if e is not None:
            yield from tous(e)


def actions(o):
    try:
        a = o.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def agit(o, nom):
    a = o.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == nom:
            return a.doAction(i)
    return False


entendus = []


def ecoute(evenement):
    try:
        entendus.append((evenement.type, evenement.source.getRoleName(), evenement.source.name,
                         evenement.detail1))
    except Exception:  # an object gone meanwhile says nothing more
        pass


def entendu(type_, role, debut, detail=None):
    return any(t.startswith(type_) and r == role and (n or "").startswith(debut) and
               (detail is None or d == detail) for t, r, n, d in entendus)


def principal():
    dossier = tempfile.mkdtemp(prefix="ivolane-acces-")
    os.chmod(dossier, 0o700)
    with open(os.path.join(dossier, "ETAT.YAM"), "wb") as f:
        f.write(("\r\n".join(LIGNES) + "\r\n").encode("latin-1"))
    env = dict(os.environ, XDG_RUNTIME_DIR=dossier, HOME=dossier)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    processus = []
    try:
        # The accessibility bus, as a desktop session starts it.
        processus.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env))
        lecture, ecriture = os.pipe()
        processus.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(ecriture), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp"], pass_fds=(ecriture,), env=env))
        os.close(ecriture)
        numero = b""
        while not numero.endswith(b"\n"):
            morceau = os.read(lecture, 16)
            if not morceau:
                break
            numero += morceau
        os.close(lecture)
        env["DISPLAY"] = ":" + numero.decode().strip()
        if os.environ.get("IVOLANE_ESSAI_BUREAU") == "openbox":
            # A real window manager, which frames the window after the program has shown it.
            processus.append(subprocess.Popen(["openbox", "--sm-disable"], env=env))
            gere = attend(lambda: "window id" in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
                text=True).stdout, 10)
            if not verifie(gere, "openbox ne gère pas l'écran"):
                return
        # Qt asks the bus whether a screen reader runs; a session without one says no.
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        processus.append(subprocess.Popen([PROGRAMME], cwd=dossier, env=env))

        registre = pyatspi.Registry
        for t in ("object:property-change:accessible-name", "object:state-changed"):
            registre.registerEventListener(ecoute, t)

        def application():
            bureau = registre.getDesktop(0)
            for a in enfants(bureau):
                if a is not None and a.name == "Ivolane 2010":
                    return a
            return None

        jeu = attend(application, 30)
        if not verifie(jeu is not None, "le jeu n'apparaît pas sur le bus d'accessibilité"):
            return
        objets = attend(lambda: [o for o in tous(jeu) if o.getRoleName() == "table"] and
                        list(tous(jeu)))

        def par_role(role):
            return [o for o in objets if o.getRoleName() == role]

        # The dice: five check boxes named by their number and face.
        des = par_role("check box")
        noms = [d.name for d in des]
        verifie(noms == ["Dé 1 : 3", "Dé 2 : 5", "Dé 3 : 2", "Dé 4 : 6", "Dé 5 : 1"],
                "les dés : %r" % noms)
        verifie(all(set(actions(d)) >= {"Toggle"} for d in des), "un dé sans action")

        # The sheet: rows by combination, columns by player, the scores in the cells.
        feuilles = par_role("table")
        if not verifie(len(feuilles) == 1, "pas de feuille"):
            return
        table = feuilles[0].queryTable()
        verifie((table.nRows, table.nColumns) == (17, 2),
                "la feuille : %d x %d" % (table.nRows, table.nColumns))
        verifie(table.getRowHeader(0).name == "As", "l'en-tête de la première ligne")
        verifie(table.getRowHeader(13).name == "Chance", "l'en-tête de Chance")
        verifie([table.getColumnHeader(c).name for c in range(2)] == ["Alice", "Bob"],
                "les en-têtes des colonnes")
        verifie(table.getAccessibleAt(0, 0).name == "6", "As d'Alice")
        verifie(table.getAccessibleAt(1, 0).name == "12", "Deux d'Alice")
        verifie(table.getAccessibleAt(13, 0).name == "libre", "une case libre d'Alice")
        chance = table.getAccessibleAt(13, 1)
        verifie(chance.getRoleName() == "table cell", "le rôle d'une case")
        verifie(chance.name == "libre : 17 points avec ces dés", "l'indice : %r" % chance.name)
        verifie(actions(chance) == ["Press"], "la case libre de Bob se marque")
        verifie(actions(table.getAccessibleAt(13, 0)) == [], "la case d'Alice ne se marque pas")
        etat = par_role("status bar")
        verifie(len(etat) == 1 and etat[0].name.startswith("Au tour de Bob"),
                "l'état du tour : %r" % [e.name for e in etat])

        # The buttons, by the names the sheet of hints gives them.
        boutons = [o for o in objets if o.name in (
            "Gobelet", "L'aide", "Quitter", "Les paramètres",
            "A propos d'Ivolane 2010", "A propos de Corvane système")]
        verifie(len(boutons) == 6, "les six boutons : %r" % [b.name for b in boutons])
        verifie(all(b.getRoleName() == "push button" for b in boutons),
                "les boutons sont des boutons : %r" % [b.getRoleName() for b in boutons])
        gobelet = [b for b in boutons if b.name == "Gobelet"]
        if not verifie(len(gobelet) == 1, "le gobelet"):
            return

        # A throw through the cup's own action, and the throw heard.
        verifie(agit(gobelet[0], "Press"), "le gobelet ne se laisse pas presser")
        verifie(attend(lambda: entendu("object:state-changed:showing", "notification",
                                       "Bob, lancer 2 : ", 1)), "le lancer n'est pas annoncé")
        verifie(attend(lambda: entendu("object:property-change:accessible-name", "status bar",
                                       "Au tour de Bob : lancers faits 2")),
                "l'état du tour ne change pas")

        # A die set aside through its action: checked, and said so.
        agit(des[0], "Toggle")
        verifie(attend(lambda: entendu("object:state-changed:checked", "check box", "Dé 1", 1)),
                "le dé gardé n'est pas coché")
        verifie(des[0].getState().contains(pyatspi.STATE_CHECKED), "le dé 1 n'est pas gardé")

        # Bob's Chance scored through its cell, and the score and the turn heard.
        verifie(agit(chance, "Press"), "la case ne s'est pas laissé marquer")
        verifie(attend(lambda: entendu("object:state-changed:showing", "notification",
                                       "Bob marque ")), "la marque n'est pas annoncée")
        annonce = [n for t, r, n, d in entendus if r == "notification" and "Bob marque" in n]
        verifie(annonce and "en Chance" in annonce[-1] and "À Alice de jouer" in annonce[-1],
                "l'annonce de la marque : %r" % annonce)
        verifie(chance.name.isdigit(), "la case marquée : %r" % chance.name)
        verifie(attend(lambda: entendu("object:property-change:accessible-name", "table cell",
                                       chance.name)), "la case marquée ne se dit pas")
    finally:
        for p in reversed(processus):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        if echecs:
            print("Dossier de l'essai gardé :", dossier)
        else:
            shutil.rmtree(dossier, ignore_errors=True)


principal()
if echecs:
    sys.exit(1)
print("Tout est entendu.")
