# Sourced by the walk scripts (tools/screenshot_partido.sh, tools/screenshot_resultados.sh): starts
# the game under a virtual X display as a user starts it and gives the steps of a walk: waits,
# clicks at a screen's own places, screenshots, and the road from the start menu to the manager hub
# of a new career game.
#
# The game is started in English as a user chooses it: with the digit 3 held down on the display's
# keyboard while it starts (KLB_IDIOMA_TECLA names another digit; empty holds none, for Spanish).
# The game is started only once the display shows the digit down (a holder slow to start under load
# would otherwise leave the game in Spanish). The display has no key auto-repeat at all (Xvfb -r;
# `xset r off` does not reach its keyboard's own repeat), and the digit is let go before the first
# click, so the game sees one press of it and nothing of it reaches a text field later; nor does a
# typed letter whose key-up comes late on a loaded machine come out again and again. The first screenshot is taken with the key still held, once the
# start menu is up, and the language's name is printed.
#
# KLB_XVFB_DISPLAY is the display's number; KLB_PASEO_PANTALLA its size (800x600 by default: any
# other, 1024x768 or 1920x1080, has the game's picture scaled into the display with bands, as on a
# bare X session). The walks' places and screenshots are the game's own 800x600 picture whatever the
# display: the clicks are taken through the scaling to the display's pixels, and the pictures read
# from the display are brought back to 800x600 (paseo_escala below). KLB_PASO_ESPERA (a whole number) multiplies the waits;
# KLB_PASEO_ERR names a file that takes the game's error output (none kept by default).
# A walk that plays a second game sets prefijo_captura, which goes before the names of its screenshots.

# paseo_iniciar OUTPUT_FOLDER DEFAULT_DISPLAY: the display, the build and the game folder, then the game.
paseo_iniciar() {
  source tools/packages.sh
  klb_ensure_packages xvfb x11-apps x11-xserver-utils imagemagick xdotool
  salida=$1
  pantalla_x=:${KLB_XVFB_DISPLAY:-$2}
  espera=${KLB_PASO_ESPERA:-1}
  mkdir -p "$salida"
  rm -f "$salida/sonido_marcas.txt"

  Xvfb "$pantalla_x" -screen 0 "${KLB_PASEO_PANTALLA:-800x600}x24" -nolisten tcp -r >/dev/null 2>&1 &
  xvfb_pid=$!
  juego_pid=
  tecla_pid=
  trap paseo_terminar EXIT

  # The build and the game folder come first: ./run without a display makes them and ends at once.
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./run >/dev/null 2>&1 || true
  paseo_arrancar_juego "the walk"
}

# Starts the game on the walk's display with the language key held (paseo_menu_inicio lets it go)
# and waits until the process is the game itself.
paseo_arrancar_juego() {
  # The language: the digit held while the game starts (the variable would win over the keyboard).
  tecla_idioma=${KLB_IDIOMA_TECLA-3}
  local idioma
  case "$tecla_idioma" in
    0) idioma="0 (the texts' keys)" ;; 1) idioma="1 (Spanish)" ;; 2) idioma="2 (Argentine Spanish)" ;;
    3) idioma="3 (English)" ;; 4) idioma="4 (Italian)" ;; 5) idioma="5 (French)" ;;
    6) idioma="6 (Catalan)" ;; 7) idioma="7 (German)" ;; "") idioma= ;;
    *) idioma="$tecla_idioma (no language's digit)" ;;
  esac
  # The display first: a key pressed before it takes input is pressed nowhere.
  local _
  for _ in $(seq 1 300); do DISPLAY=$pantalla_x xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done
  DISPLAY=$pantalla_x xdotool getdisplaygeometry >/dev/null 2>&1 ||
    { echo "the display $pantalla_x did not come up" >&2; exit 1; }
  # The key is held by an xdotool that stays connected until the first screenshot (the server lets
  # go of a key when the client that pressed it goes); the display has no auto-repeat, so the held
  # key is one press, not a stream of them that a later text field would take. The game reads the digit once,
  # as it starts: it is started only once the display shows the digit held, as the game asks it
  # (tecla_abajo), however slowly the holder starts.
  if [ -n "$tecla_idioma" ]; then
    local intento
    for intento in 1 2 3; do
      DISPLAY=$pantalla_x command xdotool keydown "$tecla_idioma" sleep 3600 keyup "$tecla_idioma" &
      tecla_pid=$!
      for _ in $(seq 1 150); do
        tecla_abajo "$tecla_idioma" && break
        kill -0 "$tecla_pid" 2>/dev/null || break
        sleep 0.2
      done
      tecla_abajo "$tecla_idioma" && break
      kill "$tecla_pid" 2>/dev/null || true
      wait "$tecla_pid" 2>/dev/null || true
      tecla_pid=
    done
    [ -n "$tecla_pid" ] || { echo "the language key $tecla_idioma could not be held on $pantalla_x" >&2; exit 1; }
  fi
  if [ -n "$idioma" ]; then echo "language: key $idioma held at start-up"
  else echo "language: no key held at start-up (Spanish)"; fi
  # KLB_PASEO_AUDIO=disk has the game's sound written to $salida/sonido.raw (22,050 Hz, 16-bit
  # stereo) instead of thrown away; marca_sonido and informe_sonido tell whether it was silent. The
  # path is absolute: the game runs in its game folder.
  local audio=${KLB_PASEO_AUDIO:-dummy}
  # The walks were made for matches watched in the summary: the game runs with KLB_SIMULADOR=0
  # (no 3D offered) unless the caller sets it or the walk sets paseo_3d=1 before sourcing this
  # file, for the game as it starts by default (3D wherever a context can be made).
  local simulador=${KLB_SIMULADOR:-}
  [ -n "$simulador" ] || [ "${paseo_3d:-0}" = 1 ] || simulador=0
  # The game notes the windows it shows in $salida/pantallas.txt (ventana_delante reads it), made
  # empty at each start.
  KLB_PASEO_PANTALLAS="$(realpath "$salida")/pantallas.txt"
  export KLB_PASEO_PANTALLAS
  : > "$KLB_PASEO_PANTALLAS"
  env -u KLB_KEYS ${simulador:+KLB_SIMULADOR=$simulador} DISPLAY=$pantalla_x SDL_AUDIODRIVER=$audio SDL_DISKAUDIOFILE="$(realpath "$salida")/sonido.raw" \
    ./run >/dev/null 2>${KLB_PASEO_ERR:-/dev/null} &
  juego_pid=$!
  esperar_al_juego "$juego_pid" "$1"
  # The language the game chose, as it notes it in the record ("=idioma CODE", the code of a digit
  # being the digit): one other than the held digit's is started again, twice at most.
  local elegido
  elegido=$(idioma_elegido)
  if [ -n "$tecla_idioma" ] && [ "$elegido" != "$tecla_idioma" ]; then
    intentos_idioma=$(( ${intentos_idioma:-0} + 1 ))
    echo "the game came up in language ${elegido:-(none noted)}, not $tecla_idioma (attempt $intentos_idioma)" >&2
    kill "$juego_pid" 2>/dev/null || true
    wait "$juego_pid" 2>/dev/null || true
    soltar_tecla_idioma
    [ "$intentos_idioma" -lt 3 ] || { echo "the game does not take the language key" >&2; exit 1; }
    paseo_arrancar_juego "$1"
    return
  fi
  intentos_idioma=0
}

# The code of the language the game noted in the record, once it has (at most 120 seconds).
idioma_elegido() {
  local _ linea
  for _ in $(seq 1 $((240 * espera))); do
    linea=$(grep -m1 '^=idioma ' "$KLB_PASEO_PANTALLAS" 2>/dev/null || true)
    [ -n "$linea" ] && { echo "${linea#=idioma }"; return 0; }
    kill -0 "$juego_pid" 2>/dev/null || return 0
    sleep 0.5
  done
}

# Ends the running game (by its process id) and starts it again, as a user who quits and comes back;
# the new start menu's screenshot is NAME.
paseo_reiniciar() {
  kill "$juego_pid" 2>/dev/null || true
  wait "$juego_pid" 2>/dev/null || true
  paseo_arrancar_juego "the restart"
  esperar_menu_inicio
  captura "$1"
  soltar_tecla_idioma
}

# esperar_al_juego PID WHAT: ./run builds before it hands over to the game (exec); waits until the
# process PID is the game itself, or ends the script when it ended before WHAT.
esperar_al_juego() {
  # The game's build: klb, or the one KLB_PROGRAMA names (the process's name is its file's name).
  local programa
  programa=$(basename "${KLB_PROGRAMA:-klb}")
  for _ in $(seq 1 600); do
    [ "$(ps -o comm= -p "$1" 2>/dev/null)" = "${programa:0:15}" ] && return 0
    kill -0 "$1" 2>/dev/null || { echo "the game ended before $2" >&2; exit 1; }
    sleep 0.5
  done
}

# The walk's end: the game told to end (it ends as the quit question's yes does, writing its settings
# and its game folder's files), waited for (15 seconds at most) before its display goes, so that a walk
# started next on the same game folder does not meet it still writing there (its emptying of the
# folder failed).
paseo_terminar() {
  [ -n "$tecla_pid" ] && kill "$tecla_pid" 2>/dev/null || true
  if [ -n "$juego_pid" ] && kill "$juego_pid" 2>/dev/null; then
    local _
    for _ in $(seq 1 30); do
      kill -0 "$juego_pid" 2>/dev/null || break
      sleep 0.5
    done
  fi
  # The display, waited for too (5 seconds at most): a walk started next on its number would find it
  # still up and its own server would not start.
  if kill "$xvfb_pid" 2>/dev/null; then
    local _
    for _ in $(seq 1 10); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.5
    done
  fi
}

esperar() { sleep $(( $1 * espera )); }
# How the game's process ended, from its status (wait's: 128 + N for signal N).
fin_del_juego() {
  local rc=0
  wait "$juego_pid" 2>/dev/null || rc=$?
  if [ "$rc" -gt 128 ] && [ "$rc" -lt 160 ]; then echo "killed by signal SIG$(kill -l $((rc - 128)))";
  else echo "exit status $rc"; fi
}
captura() {
  kill -0 "$juego_pid" 2>/dev/null || { echo "the game ended before $1 ($(fin_del_juego))" >&2; exit 1; }
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$salida/${prefijo_captura:-}$1.png"
  echo "screenshot: $salida/${prefijo_captura:-}$1.png"
}
clic() { DISPLAY=$pantalla_x xdotool mousemove "$1" "$2" sleep 0.3 click 1; }

# ---- the display at any size ----
# The game draws an 800x600 picture (paseo_imagen: another for a walk whose screen changes the
# mode); in a window of another size it stands scaled and centred, with bands, by the game's own rule
# (the largest area of the picture's proportions inside the window). paseo_escala finds the game's
# window (its geometry by xdotool) and sets escala_x0, escala_y0 (where the picture starts on the
# display) and escala_w, escala_h (its size there); an 800x600 window at the origin is no scaling.
paseo_imagen=${paseo_imagen:-800x600}
paseo_escala() {
  local img_w=${paseo_imagen%x*} img_h=${paseo_imagen#*x} geo wx=0 wy=0 ww hh
  geo=$(DISPLAY=$pantalla_x command xdotool search --onlyvisible --pid "${juego_pid:-0}" . getwindowgeometry 2>/dev/null |
        awk '/Position:/ { split($2, p, ","); x = p[1]; y = p[2] } /Geometry:/ { split($2, g, "x"); print x, y, g[1], g[2]; exit }')
  if [ -n "$geo" ]; then
    read -r wx wy ww hh <<< "$geo"
  else
    # No window found (yet): the whole display.
    geo=$(DISPLAY=$pantalla_x command xdotool getdisplaygeometry 2>/dev/null || echo "$img_w $img_h")
    read -r ww hh <<< "$geo"
  fi
  escala_w=$ww
  escala_h=$(( ww * img_h / img_w ))
  if [ "$escala_h" -gt "$hh" ]; then
    escala_h=$hh
    escala_w=$(( hh * img_w / img_h ))
  fi
  escala_x0=$(( wx + (ww - escala_w) / 2 ))
  escala_y0=$(( wy + (hh - escala_h) / 2 ))
  escala_img_w=$img_w
  escala_img_h=$img_h
}
# True when the picture is shown other than 1:1 at the display's origin.
paseo_escalado() {
  paseo_escala
  [ "$escala_x0" != 0 ] || [ "$escala_y0" != 0 ] || [ "$escala_w" != "$escala_img_w" ] ||
    [ "$escala_h" != "$escala_img_h" ]
}
# paseo_punto X Y: the display's pixel at the middle of the picture's pixel (X, Y).
paseo_punto() {
  echo "$(( escala_x0 + ($1 * 2 + 1) * escala_w / (escala_img_w * 2) ))" \
       "$(( escala_y0 + ($2 * 2 + 1) * escala_h / (escala_img_h * 2) ))"
}
# The walks call xdotool and xwd with the picture's places: on a scaled display these two take them
# through the scaling. xdotool's "mousemove X Y" goes to the display's pixel of that picture point
# (other commands pass unchanged); xwd's picture of the root window is the game's picture alone,
# cut out of the display and brought back to its own size, so that crops and pixels read from it
# stand where they do on an 800x600 display.
xdotool() {
  if [ "${DISPLAY:-}" != "${pantalla_x:-}" ] || ! paseo_escalado; then
    command xdotool "$@"
    return
  fi
  local args=() punto
  while [ $# -gt 0 ]; do
    if [ "$1" = mousemove ] && [ $# -ge 3 ] && [[ $2 =~ ^[0-9]+$ ]] && [[ $3 =~ ^[0-9]+$ ]]; then
      read -r -a punto <<< "$(paseo_punto "$2" "$3")"
      args+=(mousemove "${punto[0]}" "${punto[1]}")
      shift 3
    else
      args+=("$1")
      shift
    fi
  done
  command xdotool "${args[@]}"
}
xwd() {
  if [ "${DISPLAY:-}" != "${pantalla_x:-}" ] || ! paseo_escalado; then
    command xwd "$@"
    return
  fi
  command xwd "$@" | convert xwd:- -crop "${escala_w}x${escala_h}+${escala_x0}+${escala_y0}" +repage \
    -sample "${escala_img_w}x${escala_img_h}!" xwd:-
}
# paseo_pantalla_entera NAME: a screenshot of the whole display as it is (bands and all).
paseo_pantalla_entera() {
  DISPLAY=$pantalla_x command xwd -root -silent | convert xwd:- "png:$salida/${prefijo_captura:-}$1.png"
  echo "screenshot: $salida/${prefijo_captura:-}$1.png (the whole display)"
}
# ancho_ventana: the width of the game's window; ancho_ventana WIDTH SECONDS waits (at most that
# long) until the window has that width (the simulator's window changes the display mode).
ancho_ventana() {
  if [ $# -eq 0 ]; then
    # The pattern "." (a window with a name) comes before the chained command, which would be
    # taken for the pattern otherwise; it also leaves out the root window.
    DISPLAY=$pantalla_x xdotool search --onlyvisible --pid "$juego_pid" . getwindowgeometry %@ 2>/dev/null |
      awk '/Geometry:/ { split($2, a, "x"); print a[1]; exit }'
    return 0
  fi
  for _ in $(seq 1 "$2"); do
    [ "$(ancho_ventana)" = "$1" ] && return 0
    sleep 1
  done
  echo "the window did not reach a width of $1" >&2
}
# en_ventana_3d: true while the match's window is in front, by the game's own note of it in the file
# KLB_PASEO_SUCESOS names (ventana_3d as it opens or comes back, ventana_2d as it steps aside for a
# screen or closes), whatever size it has: a window that covers the display keeps that size in the
# 3D match, so its width tells nothing there. Without that file, by the width of its display mode.
en_ventana_3d() {
  if [ -n "${KLB_PASEO_SUCESOS:-}" ]; then
    [ "$(grep -E '^ventana_(3d|2d)$' "$KLB_PASEO_SUCESOS" 2>/dev/null | tail -n 1)" = ventana_3d ]
  else
    [ "$(ancho_ventana)" = 640 ]
  fi
}
# esperar_ventana_3d si|no SECONDS: waits (at most SECONDS) until the match's window is in front (si)
# or has gone (no); false, with a line on the error output, when it has not or the game has ended.
esperar_ventana_3d() {
  local _
  for _ in $(seq 1 $(($2 * 2))); do
    if en_ventana_3d; then [ "$1" = si ] && return 0; else [ "$1" = no ] && return 0; fi
    kill -0 "$juego_pid" 2>/dev/null || { echo "the game ended while the walk waited for its match's window" >&2; return 1; }
    sleep 0.5
  done
  if [ "$1" = si ]; then echo "the match's window did not open within $2 s" >&2; else
    echo "the match's window did not go within $2 s" >&2; fi
  return 1
}
# The window in front, from the game's record of the windows it shows (KLB_PASEO_PANTALLAS: "+NAME"
# when a window is first shown, "-NAME" when it goes): a screen's id (911 the hub, 20030 the start
# menu), "mensaje" for a message box, "ventana" for another popup; nothing when none is up.
ventana_delante() {
  awk '/^\+/ { pila[++n] = substr($0, 2) }
       /^-/ { q = substr($0, 2)
              for (i = n; i > 0; i--) if (pila[i] == q) { for (j = i; j < n; j++) pila[j] = pila[j + 1]; n--; break } }
       END { if (n) print pila[n] }' "$KLB_PASEO_PANTALLAS" 2>/dev/null
}

# A cup's draw in front (told from the award pages, of the same id, by its reel, light at (20, 300)
# where their ground is dark): its FINISH fills every pair (the pairs' button at 540, 529, the
# groups' at 519, 506), pictured as NAME.
sorteo_terminado() {
  [ "$(pixel 20 300 | cut -c1)" \> 7 ] || return 0
  clic 540 529; clic 519 506
  esperar 2;  captura "$1"
}

# hasta_el_hub PREFIX: the first day's screens of a season (the clubs in the international
# competitions 949, the start of the leagues 945, the pre-season 937, a cup's draw 936 that falls on
# that day, as the Intertoto's second round does, and the champion screen 966 of a competition decided
# before it, a summer tournament's with the champion screens ticked: pictured by PASEO_CAMPEON where
# the walk sets it to a function that does so, else as PREFIX_966_N, N counting them: the tournaments
# of August follow one another by CONTINUE), each pictured as PREFIX_ID and closed by its CONTINUE,
# until the hub is in front (two minutes at most).
hasta_el_hub() {
  local _ delante
  for _ in $(seq 1 120); do
    delante=$(ventana_delante)
    case "$delante" in
      911|900) esperar 2; return 0 ;;
      936) esperar 2; captura "$1_$delante"; sorteo_terminado "$1_sorteo_fin"; clic 748 548; esperar 3 ;;
      966) esperar 2
           campeones=$((${campeones:-0} + 1))
           if [ -n "${PASEO_CAMPEON:-}" ]; then "$PASEO_CAMPEON" "$1_$delante"; else captura "$1_${delante}_$campeones"; fi
           clic 748 548; esperar 3 ;;
      949|945|937) esperar 2; captura "$1_$delante"; clic 748 548; esperar 3 ;;
      *) sleep 1 ;;
    esac
  done
  echo "the hub did not come up (in front: $(ventana_delante))" >&2
  captura 99_sin_hub
  return 1
}

# The window under the one in front (the screen a message box stands over), from the same record.
ventana_debajo() {
  awk '/^\+/ { pila[++n] = substr($0, 2) }
       /^-/ { q = substr($0, 2)
              for (i = n; i > 0; i--) if (pila[i] == q) { for (j = i; j < n; j++) pila[j] = pila[j + 1]; n--; break } }
       END { if (n > 1) print pila[n - 1] }' "$KLB_PASEO_PANTALLAS" 2>/dev/null
}

# paso NAME X Y [SECONDS]: a click, a wait, a screenshot; prints the window in front.
paso() {
  clic "$2" "$3"
  sleep "${4:-3}"
  captura "$1" >/dev/null
  echo "$1: in front $(ventana_delante)"
}

# The hub is in front (the screen 911, or 900 as the navigation names it).
en_el_hub() { case "$(ventana_delante)" in 911|900) return 0 ;; esac; return 1; }
# marca_secretario: the director of football's tab (right column, at 453,177), its two counts of
# notices, as a sum that changes when they do.
marca_secretario() {
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -crop 24x44+499+178 +repage rgb:- | md5sum
}
# dia_hasta_el_hub PREFIX: the hub's continue, the question over a line-up not valid answered
# (PREFIX_aviso), and continue again while a screen of the day stands (the match information after
# the user's match); false, that screen pictured (PREFIX_pantalla), where the hub did not come back.
dia_hasta_el_hub() {
  clic 748 549
  sleep "${pausa:-2}"
  paseo_aviso_alineacion "$1_aviso"
  local _
  for _ in 1 2 3; do
    en_el_hub && return 0
    clic 748 549
    sleep "${pausa:-2}"
  done
  en_el_hub && return 0
  captura "$1_pantalla"
  return 1
}
# grabar_en_el_hub NAME [NAME_SAVED]: the hub's save into slot 1, its window pictured as NAME and its
# message as NAME_SAVED (NAME_grabada), back on the hub; the walk ends where the save leaves it
# elsewhere.
grabar_en_el_hub() {
  clic 661 483; esperar 3;  captura "$1"
  clic 400 201; esperar 3
  if [ "$(ventana_delante)" = mensaje ]; then captura "${2:-$1_grabada}"; clic 578 401; esperar 2; fi
  en_el_hub || { clic 720 578; esperar 3; }
  en_el_hub || { echo "the save did not lead back to the hub (in front: $(ventana_delante))" >&2; exit 1; }
}
# entrada NAME X Y N: a section's entry (the section button at X Y, then its Nth entry), its
# screenshot NAME.
entrada() {
  clic "$2" "$3"; esperar 2
  clic 735 $((288 + 15 * $4)); esperar 3
  captura "$1"
}
# al_hub: the hub button, and the hub back in front within five seconds (else a line and 1).
al_hub() {
  clic 768 238                      # the hub button
  local _
  for _ in 1 2 3 4 5; do sleep 1; en_el_hub && return 0; done
  echo "the hub did not come back (in front: $(ventana_delante))" >&2
  return 1
}
# aviso_breve NAME: a notice that stands a moment (the card's "transfer listed", "offer made"):
# screenshots until it has come and gone, NAME the first.
aviso_breve() {
  local _
  for _ in 1 2 3 4 5 6; do
    sleep 0.5
    if [ "$(ventana_delante)" = mensaje ]; then captura "$1"; return 0; fi
  done
  echo "$1: no notice came up (in front: $(ventana_delante))"
}
# oferta_listado LISTA FICHA OFERTA SUBIDA AVISO HECHA: from the hub, an offer to the second player of
# the transfer list, three steps more of wage and a year more of contract, each step's screenshot
# under the name given, back at the transfer list. An offer the rules refuse (a club's quota of
# foreign players full) leaves its message standing on the offer until its OK: the walk clicks it and
# goes on from the offer (HECHA_aceptado); so does the board's refusal of a fee beyond the club's
# means, where the second listed player is dear.
oferta_listado() {
  entrada "$1" 684 279 1
  clic 150 145; esperar 3;  captura "$2"
  clic 302 565; esperar 2           # the card's MARKET bar
  clic 250 500; esperar 3;  captura "$3"
  local _
  for _ in 1 2 3; do clic 230 406; sleep 0.4; done
  clic 232 434; sleep 1;    captura "$4"
  clic 576 536                      # OFFER: made, back to the transfer list
  aviso_breve "$5"
  esperar 3;  captura "$6"
  if [ "$(ventana_delante)" = mensaje ]; then
    echo "$6: the offer's message waits for its OK"
    clic 578 401; esperar 2;  captura "$6_aceptado"
  fi
}
# historiales PREFIX: from the hub, the pages that look back on the seasons played, each left by the
# hub button: the manager's career history (PREFIX_historial) and its totals over every season
# (_historial_totales), the manager records in the season's and the global view (_records,
# _records_global), and the history of the squad's first player
# on his card: his matches for the club, the first season's too (_ficha_historial), and his career, a
# row for each club he has left (_ficha_carrera; the card has its FOLLOW-UP bar only in a game started
# with the players' statistics ticked, KLB_ESTADISTICAS=1). 1 when the hub does not come back.
historiales() {
  entrada "$1_historial" 721 234 1
  clic 551 371; esperar 2;  captura "$1_historial_totales"   # TOTALS
  al_hub || return 1
  entrada "$1_records" 721 234 2
  clic 602 416; esperar 2;  captura "$1_records_global"      # GLOBAL: the seasons before this one too
  al_hub || return 1
  entrada "$1_ficha_plantilla" 684 279 8
  clic 200 128; esperar 3           # the first row: the player's card
  clic 459 565; esperar 1           # the FOLLOW-UP bar opens its items upwards
  clic 407 549; esperar 2           # HISTORY: his matches since he came to the club
  captura "$1_ficha_historial"
  clic 624 361; esperar 1           # season or career
  clic 560 376; esperar 2           # CAREER: a row for each club he has left
  captura "$1_ficha_carrera"
  al_hub
}
# esperar_ventana NAME SECONDS: waits (at most that long) until NAME is the window in front.
esperar_ventana() {
  local _
  for _ in $(seq 1 "$2"); do
    [ "$(ventana_delante)" = "$1" ] && return 0
    sleep 1
  done
  echo "the window $1 did not come up (in front: $(ventana_delante))" >&2
  return 1
}

# The display's pixel at (x, y) as RRGGBB.
pixel() { DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- -format "%[hex:p{$1,$2}]" info:; }

# Waits until the game has shown its start menu (noted in the record; a window over it may be in
# front), then 2 seconds for its drawing; ends the walk when it does not come up in 120 seconds.
esperar_menu_inicio() {
  local _
  for _ in $(seq 1 $((120 * espera))); do
    grep -qx '+20030' "$KLB_PASEO_PANTALLAS" 2>/dev/null && { esperar 2; return 0; }
    kill -0 "$juego_pid" 2>/dev/null || break
    sleep 1
  done
  echo "the start menu did not come up" >&2
  exit 1
}

# tecla_abajo DIGIT: whether the display has the digit's key down, asked as the game asks it (the
# key of the digit's symbol in the server's key map).
tecla_abajo() {
  DISPLAY=$pantalla_x python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XKeysymToKeycode.restype = ctypes.c_ubyte
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XQueryKeymap.argtypes = [ctypes.c_void_p, ctypes.c_char * 32]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(2)
codigo = x.XKeysymToKeycode(d, ord(sys.argv[1]))
mapa = (ctypes.c_char * 32)()
x.XQueryKeymap(d, mapa)
x.XCloseDisplay(d)
sys.exit(0 if codigo and (mapa.raw[codigo // 8] >> (codigo % 8)) & 1 else 1)
PY
}

# Lets go of the language key (its holder is ended, and a key-up of its own makes sure).
soltar_tecla_idioma() {
  if [ -n "$tecla_pid" ]; then
    kill "$tecla_pid" 2>/dev/null || true
    wait "$tecla_pid" 2>/dev/null || true
    tecla_pid=
    DISPLAY=$pantalla_x xdotool keyup "$tecla_idioma"
  fi
}

# The start menu's screenshot (01), taken with the language key still held once the menu is up (a
# slow start takes longer than the usual 6 seconds); the key is let go then.
paseo_menu_inicio() {
  esperar_menu_inicio
  captura 01_menu_inicio
  paseo_escalado && paseo_pantalla_entera 01_menu_inicio_pantalla_entera
  soltar_tecla_idioma
}

# In the start menu: the general options with "National leagues" ticked, so that the selectors offer
# every country's leagues (screenshot 01b). The options are kept from one game to the next, so the box
# is clicked only while its centre shows no tick (the tick is a light yellow).
paseo_ligas_extranjeras() {
  DISPLAY=$pantalla_x xdotool mousemove 300 400 key F3   # the general options
  esperar 2
  case "$(pixel 429 123)" in
    FF*) ;;
    *) clic 429 123 ;;
  esac
  esperar 1;  captura 01b_opciones_generales
  clic 509 519                      # ACCEPT
  esperar 2
}

# paseo_teclear TEXT: TEXT typed into the field that has the focus. The display repeats no key
# held (Xvfb -r above), so an xdotool stalled between a key-down and its key-up types no letter twice.
paseo_teclear() { DISPLAY=$pantalla_x xdotool type --delay 60 "$1"; }

# paseo_escribir X Y TEXT: a click on the field at (X, Y), then TEXT typed into it.
paseo_escribir() { clic "$1" "$2"; paseo_teclear "$3"; }

# On the LOGIN window: its REGISTER opens REGISTRO where LOGIN stood, at (200, 100) (screenshot
# 03_registro), whose fields are filled in for the account ACCOUNT, with the walk's own password
# (screenshot 03b_registro_relleno).
paseo_registro() {
  local cuenta=$1
  clic 392 373                      # REGISTER
  esperar 2;  captura 03_registro
  paseo_escribir 347 191 "Ramiro"
  paseo_escribir 360 211 "Pardo Gil"
  paseo_escribir 375 231 "3-11-1985"
  paseo_escribir 515 231 "12345678Z"
  paseo_escribir 400 251 "ramiro@ejemplo.es"
  paseo_escribir 460 321 "$cuenta"
  paseo_escribir 490 351 "clave-del-paseo"
  paseo_escribir 490 371 "clave-del-paseo"
  esperar 1;  captura 03b_registro_relleno
}

# From the start menu: the friendly and virtual game's competition screen; its screenshot NAME.
paseo_competicion_virtual() {
  clic 587 484                      # the friendly and virtual game
  esperar 4;  captura "$1"
}

# From the hub: the section panel's follow-up button, then its RESULTS: the results screen (920).
paseo_resultados() {
  clic 700 254                      # the section panel's follow-up button
  esperar 2
  clic 735 304                      # RESULTS
  esperar 3
}

# On the results screen: the cups button's menu of the country shown, held open (it closes once the
# pointer leaves it).
paseo_menu_copas() {
  clic 524 419                      # the cups button
  DISPLAY=$pantalla_x xdotool sleep 0.4 mousemove 470 365   # into the menu
  esperar 1
}

# paseo_esperar_servidor OUTPUT PID: waits (two minutes at most) until the game server PID, whose
# output goes to OUTPUT, listens on 127.0.0.1:KLB_PUERTO_SERVIDOR; the walk ends if the server ended.
paseo_esperar_servidor() {
  for _ in $(seq 1 120); do
    grep -q "escuchando en 127.0.0.1:$KLB_PUERTO_SERVIDOR" "$1" 2>/dev/null && break
    kill -0 "$2" 2>/dev/null || { echo "the game server ended: see $1" >&2; exit 1; }
    sleep 1
  done
}

# paseo_sorteos_enviados OUTPUT: waits (90 seconds at most) until the game server writing OUTPUT has
# played its days up to the club's first match date, and prints how many draws it sent before that
# date (each comes first on the draw screen).
paseo_sorteos_enviados() {
  for _ in $(seq 1 90); do
    grep -q "LISTA PARA" "$1" 2>/dev/null && break
    sleep 1
  done
  awk '/LISTA PARA/ { exit } /SORTEO DE LA COMPETICION .* ENVIADO/ { n++ } END { print n + 0 }' "$1"
}

# In the general options (open): coach mode off when it is on (its box shows a light tick; a new game
# folder has it on), so that the manager runs the club he picks.
paseo_entrenador_apagado() {
  case "$(pixel 139 123)" in
    FF*) clic 139 123 ;;
  esac
  return 0
}

# From the start menu: the general options (F3) open, coach mode off.
paseo_opciones_sin_entrenador() {
  DISPLAY=$pantalla_x xdotool mousemove 300 400 key F3   # the general options
  esperar 2
  paseo_entrenador_apagado
}

# The manager's name (KLB_NOMBRE_MANAGER, Ramiro by default) typed in the field that has the focus
# and taken.
paseo_nombre_manager() {
  paseo_teclear "${KLB_NOMBRE_MANAGER:-Ramiro}"
  DISPLAY=$pantalla_x xdotool key Return
}

# In the general options (open): ACCEPT, then the start menu's NEW GAME with the manager's name typed:
# the club choice is in front.
paseo_partida_con_nombre() {
  clic 509 519                      # ACCEPT
  esperar 2
  clic 580 417                      # NEW GAME
  esperar 4
  paseo_nombre_manager
  esperar 1
}

# In the general options (open): the champion screens box (option 19) ticked when KLB_PANTALLA_CAMPEON
# is 1, otherwise not, whatever an earlier walk left (the options are kept from one game to the next):
# with it a competition decided in the game's first days opens its champion screen by itself.
paseo_casilla_campeon() {
  case "$(pixel 429 150)" in
    FF*) [ "${KLB_PANTALLA_CAMPEON:-0}" = 1 ] || clic 429 150 ;;
    *) [ "${KLB_PANTALLA_CAMPEON:-0}" = 1 ] && clic 429 150 ;;
  esac
  return 0
}

# In the general options: the national call-ups box ticked when KLB_CONVOCATORIAS is 1 and cleared when
# it is 0 (the national teams then call the best players of their countries away before their matches);
# unset, the box is left as an earlier walk left it.
paseo_casilla_convocatorias() {
  case "${KLB_CONVOCATORIAS:-}" in
    1) case "$(pixel 139 231)" in FF*) ;; *) clic 139 231 ;; esac ;;
    0) case "$(pixel 139 231)" in FF*) clic 139 231 ;; esac ;;
  esac
  return 0
}

# In the general options: the players' statistics box ticked when KLB_ESTADISTICAS is 1 and cleared
# when it is 0 (the card's history of a player's matches is kept only with it); unset, the box is left
# as an earlier walk left it.
paseo_casilla_estadisticas() {
  case "${KLB_ESTADISTICAS:-}" in
    1) case "$(pixel 429 177)" in FF*) ;; *) clic 429 177 ;; esac ;;
    0) case "$(pixel 429 177)" in FF*) clic 429 177 ;; esac ;;
  esac
  return 0
}

# In the general options: the modular stadium box ticked when KLB_ESTADIO_MODULAR is 1, otherwise not,
# whatever an earlier walk left (the options are kept from one game to the next).
paseo_casilla_modular() {
  case "$(pixel 429 285)" in
    FF*) [ "${KLB_ESTADIO_MODULAR:-0}" = 1 ] || clic 429 285 ;;
    *) [ "${KLB_ESTADIO_MODULAR:-0}" = 1 ] && clic 429 285 ;;
  esac
  return 0
}

# From the start menu to the manager hub of a new career game (coach mode switched on in the general
# options if a walk left it off; the champion screens as KLB_PANTALLA_CAMPEON says), with a screenshot
# of each step (02 to 05: offers, the name typed, contract, hub). The manager's name typed is
# KLB_NOMBRE_MANAGER (Ramiro).
paseo_nueva_partida() {
  # Coach mode on, as a new game folder has it (the options are kept, and a walk that picks its club
  # turns it off).
  DISPLAY=$pantalla_x xdotool mousemove 300 400 key F3   # the general options
  esperar 2
  case "$(pixel 139 123)" in
    FF*) ;;
    *) clic 139 123 ;;
  esac
  paseo_casilla_campeon
  esperar 1
  clic 509 519                      # ACCEPT
  esperar 2
  clic 580 417                      # NEW GAME
  esperar 4;  captura 02_ofertas
  clic 120 139                      # the first manager row takes the name
  esperar 1
  paseo_teclear "${KLB_NOMBRE_MANAGER:-Ramiro}"
  esperar 1;  captura 03_nombre
  DISPLAY=$pantalla_x xdotool key Return
  esperar 1
  # The first offer, or the row KLB_OFERTA_FILA names (1 to 10, 18 pixels apart).
  clic 210 $((310 + 18 * (${KLB_OFERTA_FILA:-1} - 1)))
  esperar 3;  captura 04_contrato
  clic 547 420                      # ACCEPT: the season runs to the first match day
  esperar 5
  paseo_info_temporada
  paseo_pretemporada
  captura 05_hub
}

# paseo_primer_dia [STOP]: the first day's screens of a season, waited for by the game's record of its
# windows rather than for a time: the clubs in the international competitions (949, screenshot
# 04c), the start of the leagues (945, 04d), the pre-season (937, 04b) and a cup's draw that falls on
# that day (936, 04e, and 04e_sorteo_fin after its FINISH), each pictured as it comes
# to the front and closed by its CONTINUE (clicked again, twice at most, while it stays in front), until
# the hub is in front, or the screen STOP (937: the pre-season left open for the caller). The hub ends
# it once it has been shown since the step began (a hub left under the contract's window does not
# count: the first day's screens come over it), or when it has stood in front alone for 8 seconds (a
# game that shows none of these screens, as a new job in the middle of a season); so does a message
# over the hub, left to the caller. Two minutes without the hub end the walk, naming the window in
# front (99_primer_dia), rather than letting it click on over a screen it did not expect.
paseo_primer_dia() {
  local hasta=${1:-} delante nombre quieto=0 _
  local desde=${primer_dia_desde:-$(wc -l < "$KLB_PASEO_PANTALLAS")}
  primer_dia_desde=
  for _ in $(seq 1 $((240 * espera))); do
    delante=$(ventana_delante)
    case "$delante" in
      949|945|937|936)
        quieto=0
        [ "$delante" = "$hasta" ] && { esperar 2; return 0; }
        case "$delante" in
          949) nombre=04c_equipos_en_competiciones ;; 945) nombre=04d_comienzo_liga ;;
          937) nombre=04b_pretemporada ;; *) nombre=04e_sorteo ;;
        esac
        esperar 2;  captura "$nombre"
        [ "$delante" = 936 ] && sorteo_terminado 04e_sorteo_fin
        for _ in 1 2 3; do
          clic 748 548              # CONTINUE
          esperar_que_se_vaya "$delante" 10 && break
        done
        continue ;;
      911|900)
        if tail -n +"$((desde + 1))" "$KLB_PASEO_PANTALLAS" | grep -qxE '\+(911|900)'; then esperar 2; return 0; fi
        quieto=$((quieto + 1))
        [ "$quieto" -ge 16 ] && return 0 ;;
      mensaje)
        case "$(ventana_debajo)" in 911|900) return 0 ;; esac
        quieto=0 ;;
      *) quieto=0 ;;
    esac
    kill -0 "$juego_pid" 2>/dev/null || { echo "the game ended on its season's first day ($(fin_del_juego))" >&2; exit 1; }
    sleep 0.5
  done
  echo "the season's first day did not reach the hub (in front: ${delante:-nothing})" >&2
  captura 99_primer_dia
  return 1
}

# esperar_que_se_vaya NAME SECONDS: waits (at most that long) until NAME is no longer the window in
# front; false when it still is.
esperar_que_se_vaya() {
  local _
  for _ in $(seq 1 $(($2 * 2))); do
    [ "$(ventana_delante)" != "$1" ] && return 0
    sleep 0.5
  done
  return 1
}

# On the season's first day the pre-season screen (937) asks for the club's friendlies: the first
# day's screens still to come are pictured and closed, the pre-season's (04b) by CONTINUE without
# arranging any, to the hub (paseo_primer_dia).
paseo_pretemporada() {
  paseo_primer_dia
}

# On the season's first day the clubs in the international competitions (949) and the start of the
# leagues (945) come up by themselves before the pre-season screen: each is pictured (04c, 04d) and
# closed with CONTINUE as it comes, up to the pre-season screen, left in front for the caller, or the
# hub (paseo_primer_dia 937). The step's start is kept for a paseo_pretemporada that follows, so that
# a hub shown before it counts.
paseo_info_temporada() {
  primer_dia_desde=$(wc -l < "$KLB_PASEO_PANTALLAS")
  local desde=$primer_dia_desde
  paseo_primer_dia 937
  primer_dia_desde=$desde
}

# From the start menu to the manager hub of a new game in which the manager runs the whole club and
# picks it himself: the general options with coach mode off (01b), the name typed, the first club of
# the first division (02), then on to the season's first match day (05).
paseo_club_elegido() {
  paseo_elegir_club
  paseo_info_temporada
  paseo_pretemporada
  captura 05_hub
}

# The steps of paseo_club_elegido up to the season's start (the general options (01b), the name, the
# first club of the first division (02), CONTINUE), leaving the first day's screens to the caller.
# KLB_CLUB_ESCUDO="x y" picks the club whose badge stands there instead (the division's badges in two
# rows of ten: x 166 to 475 in steps of about 34, y 427 and 463; a division of eighteen, as the French
# and the German first divisions, has two rows of nine at the same heights, x 166 to 472 in steps of
# about 38, so that a point between two badges picks none and the walk stops on the club choice). KLB_PASEO_PAIS=N picks the Nth country of the club choice's country menu
# first (1 Spain, 2 Italy, 3 England, 4 France, 5 Germany, 6 Argentina ...; the general options'
# "National leagues" ticked for it, which the menu needs), its menu pictured as 02a_paises and the
# country's first division as 02b_pais.
paseo_elegir_club() {
  paseo_opciones_sin_entrenador
  paseo_casilla_campeon
  paseo_casilla_modular
  paseo_casilla_convocatorias
  paseo_casilla_estadisticas
  if [ -n "${KLB_PASEO_PAIS:-}" ]; then
    case "$(pixel 429 123)" in
      FF*) ;;
      *) clic 429 123 ;;            # National leagues
    esac
  fi
  esperar 1;  captura 01b_opciones_generales
  paseo_partida_con_nombre
  if [ -n "${KLB_PASEO_PAIS:-}" ]; then
    clic 249 93                     # the country menu
    esperar 2;  captura 02a_paises
    clic 189 $((111 + 18 * (KLB_PASEO_PAIS - 1)))
    esperar 3;  captura 02b_pais
  fi
  # shellcheck disable=SC2086
  clic ${KLB_CLUB_ESCUDO:-166 427}  # the first club's badge, or the one at KLB_CLUB_ESCUDO="x y"
  esperar 2;  captura 02_club_elegido
  clic 748 548                      # CONTINUE: the season starts
  esperar 8
}

# paseo_dias N NAME: N continues of the hub, each on to the game's next event (the user's matches played by the
# quick simulation, the game's default), the announcement of a marked match and the draw screens going on
# by the same button. The hub's "The line-up is not valid." question (a banned or injured player in the
# eleven) is answered YES: the automatic line-up, and the day goes on. A screenshot NAME_DDD every KLB_PASEO_CADA
# continues (default 10) and of the last day; KLB_PASEO_PAUSA (seconds, default 2) is the wait after each
# continue. It ends on the hub, or on the job offers after a dismissal (paseo_ofertas=1).
paseo_dias() {
  local n=$1 nombre=$2 cada=${KLB_PASEO_CADA:-10} pausa=${KLB_PASEO_PAUSA:-2} dia
  for dia in $(seq 1 "$n"); do
    clic 748 549                    # continue
    sleep "$pausa"
    paseo_aviso_alineacion "$(printf '%s_%03d_aviso' "$nombre" "$dia")"
    if [ $((dia % cada)) -eq 0 ] || [ "$dia" -eq "$n" ]; then
      captura "$(printf '%s_%03d' "$nombre" "$dia")"
    fi
    # A dismissal that ended the game: the days stop on the start menu, left to the caller.
    [ "$(ventana_delante)" = 20030 ] && return 0
    # A dismissed manager lands on the job offers (971): the days stop there, paseo_ofertas is 1
    # and paseo_nuevo_club takes an offer.
    if [ "$(ventana_delante)" = 971 ]; then
      captura "$(printf '%s_%03d_ofertas' "$nombre" "$dia")"
      paseo_ofertas=1
      return 0
    fi
  done
  # The last continue may have left a screen of the day up (the match information after the user's
  # match): continue until the hub is back. A message in front (a dismissal's, on the hub) is left
  # to the caller.
  for dia in 1 2 3; do
    en_el_hub && break
    [ "$(ventana_delante)" = mensaje ] && break
    clic 748 549
    sleep "$pausa"
  done
}

# paseo_vuelta_al_hub SECONDS: after a match day's continue, until the hub is in front again (at
# most that long): the match plays on behind its information screen (942, at half time and at the
# end), whose CONTINUE is taken each time it is in front. False when the hub did not come back.
paseo_vuelta_al_hub() {
  local _
  for _ in $(seq 1 "$1"); do
    en_el_hub && return 0
    [ "$(ventana_delante)" = 942 ] && clic 748 549
    sleep 1
  done
  en_el_hub
}

# paseo_aviso_alineacion NAME: when the hub's "The line-up is not valid." question is up, a screenshot
# NAME of it, then YES: the automatic line-up puts players who can play in the places of those who
# cannot, and the day goes on to the match. The box is told by its buttons' ground, left of their
# captions (the captions' own ink differs with the language: YES, SÍ, NO): NO stands where a one-button
# box has its OK, YES beside it; and by the hub under it. A question over another screen is answered
# NO; a one-button box there (a game from before the question) is answered as it asked: OK opens the
# line-up, REALIGN, back to the hub.
paseo_aviso_alineacion() {
  if [ "$(ventana_delante)" = mensaje ] && [ "$(pixel 540 396)" = 2D4978 ]; then
    captura "$1"
    if [ "$(pixel 424 396)" = 2D4978 ]; then
      case "$(ventana_debajo)" in
        911|900) clic 462 401 ;;    # YES: the automatic line-up, and on to the match
        *) clic 578 401 ;;          # NO: another screen's question
      esac
      esperar 2
      return
    fi
    clic 578 401                    # OK: the line-up screen
    esperar 3
    # A dismissal's notice has the same one button: its OK ends the game on the start menu.
    [ "$(ventana_delante)" = 20030 ] && return
    clic 529 193                    # REALIGN
    esperar 1
    clic 768 238                    # back to the hub
    esperar 3
  fi
}

# On the job offers (paseo_dias after a dismissal): the first offer, its contract ACCEPTED (screenshots
# NAME_contrato and NAME_hub), the first day's screens of a new season if they come, the hub.
paseo_nuevo_club() {
  clic 210 310                      # the first offer
  esperar 3;  captura "$1_contrato"
  clic 547 420                      # ACCEPT
  esperar 5
  paseo_info_temporada
  paseo_pretemporada
  captura "$1_hub"
  paseo_ofertas=0
}

# marca_sonido NAME: notes how far the captured sound has got (with KLB_PASEO_AUDIO=disk), so that
# informe_sonido can tell what was heard just before this moment of the walk.
marca_sonido() {
  [ "${KLB_PASEO_AUDIO:-dummy}" = disk ] || return 0
  echo "$1 $(stat -c %s "$salida/sonido.raw" 2>/dev/null || echo 0)" >> "$salida/sonido_marcas.txt"
}

# informe_sonido: for each mark, the loudness (RMS and peak of the 16-bit samples) of the 3 s of
# captured sound before it, and of the whole capture.
informe_sonido() {
  [ "${KLB_PASEO_AUDIO:-dummy}" = disk ] || return 0
  python3 - "$salida/sonido.raw" "$salida/sonido_marcas.txt" <<'PY'
import array, math, sys
datos = array.array('h')
with open(sys.argv[1], 'rb') as f:
    b = f.read()
datos.frombytes(b[:len(b) // 2 * 2])
def medida(a, z):
    t = datos[max(0, a):max(0, z)]
    if not t:
        return 0.0, 0
    return math.sqrt(sum(x * x for x in t) / len(t)), max(abs(x) for x in t)
por_segundo = 22050 * 2
print("sound: %.1f s captured, RMS %.0f, peak %d" % ((len(datos) / por_segundo,) + medida(0, len(datos))))
for linea in open(sys.argv[2]):
    nombre, tam = linea.split()
    z = int(tam) // 2
    rms, pico = medida(z - 3 * por_segundo, z)
    print("sound before %s (%.1f s in): RMS %.0f, peak %d" % (nombre, z / por_segundo, rms, pico))
PY
}

# ---- a screen's buttons, each tried in turn (tools/paseo_botones.sh) ----
# boton_probado NAME X Y [BACK_X BACK_Y]: on the window in front, the button at X Y clicked with the
# pointer resting on it before and after, so that its tooltip stands in both pictures. A button that
# brings up another window has it pictured (NAME) and is left by its way back (BACK_X BACK_Y, the
# back arrow by default; "tecla:KEY" presses KEY instead), which must bring the first window back to
# the front within eight seconds. A button that leaves the same window in front and changes nothing
# of its picture is noted with the help line's tooltip cut out beside it (NAME_consejo). Each outcome
# is a line of botones_informe (the button, what came up, the way back, a verdict) and a fault is
# added to botones_fallos; it returns 1 when the window it started from did not come back.
botones_informe=()
botones_fallos=()
boton_probado() {
  local nombre=$1 x=$2 y=$3 vx=${4:-720} vy=${5:-578} antes delante _ dif
  antes=$(ventana_delante)
  DISPLAY=$pantalla_x xdotool mousemove "$x" "$y"
  sleep 1.5
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$salida/.antes.png"
  clic "$x" "$y"
  sleep 2.5
  delante=$(ventana_delante)
  if [ "$delante" != "$antes" ]; then
    captura "$nombre" >/dev/null
    case "$vx" in
      tecla:*) DISPLAY=$pantalla_x xdotool key "${vx#tecla:}" ;;
      *) clic "$vx" "$vy" ;;
    esac
    for _ in $(seq 1 8); do
      sleep 1
      [ "$(ventana_delante)" = "$antes" ] && break
    done
    if [ "$(ventana_delante)" = "$antes" ]; then
      botones_informe+=("$nombre | $delante | back to $antes | ok")
      return 0
    fi
    captura "${nombre}_sin_vuelta" >/dev/null
    botones_informe+=("$nombre | $delante | in front $(ventana_delante), not $antes | FAULT")
    botones_fallos+=("$nombre: its way back left $(ventana_delante) in front, not $antes")
    return 1
  fi
  DISPLAY=$pantalla_x xwd -root -silent | convert xwd:- "png:$salida/$nombre.png"
  dif=$(compare -metric AE -fuzz 3% "$salida/.antes.png" "$salida/$nombre.png" null: 2>&1 || true)
  if [ "${dif%% *}" = 0 ]; then
    convert "$salida/$nombre.png" -crop 400x28+0+572 +repage "png:$salida/${nombre}_consejo.png"
    botones_informe+=("$nombre | (same window, picture unchanged) | - | CHECK")
  else
    botones_informe+=("$nombre | $antes changed ($dif pixels) | - | ok")
  fi
  return 0
}
