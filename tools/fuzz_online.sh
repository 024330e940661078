#!/usr/bin/env bash
# The online game's message readers under libFuzzer for longer than the test run gives them: the
# directory's requests, answers and tickets, the game server's frames, its links' messages and
# channel, the data groups and the database's state, the classes of clubs, players and competitions,
# the event queue, and the server's and the client's rounds, each for SECONDS (180) with JOBS (4) at
# a time. Built as `FUZZ=1 ./run-tests` builds them (clang, build/fuzz), only these targets; each
# starts from its seeds (sound messages made from the sample world) and the inputs kept in
# tests/fuzz/corpus/NAME/, its own finds kept meanwhile under build/fuzz/corpus_online/NAME/. A crash,
# hang, leak or sanitizer report is written to build/fuzz/fallos/NAME-... and fails the run; keep
# its input in tests/fuzz/corpus/NAME/ once mended, so that test_fuzz_replay runs it every time.
#
#     tools/fuzz_online.sh [SECONDS] [JOBS]
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
segundos=${1:-180}
trabajos=${2:-4}
objetivos=(fuzz_directorio_peticiones fuzz_directorio_respuestas fuzz_directorio_billetes fuzz_red_tramas
           fuzz_mensajes_enlaces fuzz_canal_mensajes fuzz_lotes_red fuzz_grupos_datos fuzz_estado_bd
           fuzz_clases_equipo fuzz_clases_jugador fuzz_clases_competicion fuzz_cola_eventos
           fuzz_partida_online fuzz_ronda_servidor fuzz_ronda_cliente)
command -v clang++ > /dev/null || { echo "fuzz_online.sh: clang is not installed" >&2; exit 2; }
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DKLB_FUZZ=ON -DKLB_TESTS=ON -DKLB_BENCH=OFF > /dev/null || exit 1
cmake --build build/fuzz -j "$trabajos" --target "${objetivos[@]}" || exit 1
mkdir -p build/fuzz/fallos build/fuzz/corpus_online
# The first target makes the sample world there and the others copy it.
export KLB_FUZZ_MUNDO
KLB_FUZZ_MUNDO=$(mktemp -d)
resumen=$(mktemp -d)
trap 'rm -rf "$KLB_FUZZ_MUNDO" "$resumen"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
correr() {
  local n=$1 corpus=build/fuzz/corpus_online/${1#fuzz_}
  local dirs=("$corpus")
  mkdir -p "$corpus"
  [ -d "tests/fuzz/corpus/${n#fuzz_}" ] && dirs+=("tests/fuzz/corpus/${n#fuzz_}")
  build/fuzz/tests/fuzz/"$n" -max_total_time="$segundos" -print_final_stats=1 \
    -artifact_prefix="build/fuzz/fallos/$n-" "${dirs[@]}" > "$resumen/$n.txt" 2>&1
  echo $? > "$resumen/$n.estado"
}
# The world once, by a second's run of the first target alone.
build/fuzz/tests/fuzz/"${objetivos[0]}" -max_total_time=1 -print_final_stats=0 > /dev/null 2>&1
for n in "${objetivos[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$trabajos" ]; do sleep 1; done
  correr "$n" &
done
wait
estado=0
for n in "${objetivos[@]}"; do
  linea=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$resumen/$n.txt" | tail -n 1)
  if [ "$(cat "$resumen/$n.estado")" -ne 0 ] || [ -z "$linea" ]; then
    echo "FAILED: $n: $(grep -E 'ERROR|SUMMARY|deadly signal|Timeout|out-of-memory' "$resumen/$n.txt" | head -n 2 | tr '\n' ' ')"
    estado=1
  else
    echo "$n: ${linea#*DONE}"
  fi
done
exit $estado
