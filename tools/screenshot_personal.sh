#!/usr/bin/env bash
# Walks from the start menu through a new career game to the staff screens as a user would, taking a
# screenshot at each step: the hub, the assistant's staff tab slid open with its messages dialog (the
# board's tab is off while the board has nothing to say), its first answer and the way back, the
# right column's third tab open on its notices (the delete disc on its dialog's corner), the
# market section of the section panel, the staff screen (928) with the club's members, the hire popup
# on its first kind (its first candidate signed) and on the chief scout (the question that names what
# replacing him costs, answered no), and the fire popup (the groundsman's dismissal asked, with his
# compensation, and made); then the youth players (941), the
# injured players (933) and the opponent as the club's scout sees it (925); the hub's press conference
# (a statement made), the squad (927) in two views and a player's card (955) on its tactics,
# physio and training pages (an exercise chosen for Sunday's first session, the training staff). Then a second game (screenshots b_...), with a
# first-division club, for the shirt numbers (962), offered only before the league's first date.
#
#     tools/screenshot_personal.sh [output folder]
#
# The language, the display and the waits: see tools/paseo_comun.sh (English by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/paseo_comun.sh
paseo_iniciar "${1:-build/capturas_personal}" 79

paseo_menu_inicio
paseo_nueva_partida
clic 488 110                      # the assistant's tab: it slides open with its dialog
esperar 2;  captura 05b_tira_asistente
clic 240 214                      # the dialog's first answer
esperar 3;  captura 05c_respuesta_asistente
clic 720 578                      # BACK to the hub
esperar 3;  captura 05d_hub_de_nuevo
clic 488 200                      # the right column's third tab, with the notices of a new game
esperar 2;  captura 05d1_tira_con_avisos
clic 488 200                      # the same tab again: it slides shut
esperar 2
clic 597 480                      # the press conference: three kinds of statement
esperar 2;  captura 05e_rueda_prensa
clic 366 494                      # "no comment": it shows among the headlines
esperar 2;  captura 05f_declaracion
clic 681 276                      # the market section
esperar 2;  captura 06_seccion_mercado
clic 735 394                      # STAFF
esperar 3;  captura 07_personal
clic 527 527                      # HIRE: the popup on the tactical coach
esperar 2;  captura 08_contratar
clic 203 347                      # the first candidate's SIGN: hired (or the board's refusal in coach mode)
esperar 2;  captura 08b_contratado
if [ "$(ventana_delante)" = mensaje ]; then
  clic 579 401                    # the refusal's OK
  esperar 1
fi
clic 492 303                      # the chief scout's option
esperar 1;  captura 09_contratar_observador
clic 203 347                      # the first candidate's SIGN: the question names what replacing costs
esperar 2;  captura 09b_reemplazo_pregunta
if [ "$(ventana_delante)" = mensaje ]; then
  clic 579 401                    # NO: the scout stays
  esperar 1
fi
clic 592 421                      # OK
esperar 2
clic 627 527                      # FIRE: the popup with a button per member
esperar 2;  captura 10_despedir
clic 200 401                      # the groundsman's SACK: the question names his compensation
esperar 2;  captura 10b_despido_pregunta
if [ "$(ventana_delante)" = mensaje ]; then
  clic 462 401                    # YES: marked, his row emptied
  esperar 1
fi
captura 10c_despido_marcado
clic 488 428                      # OK: the groundsman dismissed
esperar 2;  captura 11_personal_tras_despedir
clic 720 578                      # BACK to the hub
esperar 3
clic 681 276                      # the market section
esperar 2
clic 735 408                      # SQUAD
esperar 3;  captura 11b_plantilla
clic 519 127                      # the view list opens below its button
esperar 2;  captura 11c_vistas_plantilla
clic 590 288                      # LAST YEAR OF CONTRACT
esperar 3;  captura 11d_plantilla_otra_vista
clic 200 128                      # the first row: the player's card on its tactics page
esperar 3;  captura 11e_ficha_tacticas
clic 131 565                      # the TRAINER bar opens its items upwards
esperar 1;  captura 11f_ficha_entrenador
clic 80 549                       # PHYSIO/INSUR
esperar 2;  captura 11g_ficha_fisio
clic 131 565                      # the TRAINER bar again: TRAINING is offered on a match day
esperar 1;  captura 11h_ficha_entrenador_2
clic 80 533                       # TRAINING: the week's days, Monday's three sessions
esperar 2;  captura 11i_ficha_entrenamiento
clic 100 542                      # Sunday's line
esperar 1;  captura 11j_ficha_domingo
clic 304 451                      # Sunday's first session: the exercise choice
esperar 2;  captura 11k_ficha_ejercicios
clic 318 186                      # the second exercise of the list: its picture in the session
esperar 2;  captura 11l_ficha_sesion
# A goalkeeper's match day offers rest alone: the exercise stays greyed and its dialog open, left by
# its CANCEL, so that the walk goes on from the card as it does for an outfield player.
if [ "$(ventana_delante)" = ventana ]; then
  clic 399 567
  esperar 2
fi
clic 556 377                      # TRAINERS: the club's training staff
esperar 2;  captura 11m_ficha_entrenadores
clic 400 525                      # CANCEL
esperar 2
clic 720 578                      # BACK to the squad
esperar 3
clic 720 578                      # BACK to the hub
esperar 3
clic 681 276                      # the market section
esperar 2
clic 735 423                      # YOUTH
esperar 3;  captura 12_juveniles
clic 720 578                      # BACK to the hub
esperar 3
clic 735 393                      # the manager section's INJURED
esperar 3;  captura 13_lesionados
clic 720 578                      # BACK to the hub
esperar 3
clic 735 408                      # VIEW OPPONENT
esperar 3;  captura 14_ver_rival
clic 676 563                      # leave the game for the start menu
esperar 2;  captura 15_abandonar
clic 508 401                      # YES
esperar 4
prefijo_captura=b_
paseo_club_elegido                # a first-division club: the hub before the league's first date
clic 735 408                      # SHIRT NUMBERS
esperar 3;  captura 16_dorsales
