// Benchmark of the weekly team step alone (CListaEquipos::PasoSemanal: finances, the players'
// week, the computer clubs' transfer searches and offers, the substitute matches) in the
// ten-country season of the full sample world: each iteration plays the days up to the next
// Sunday with the timer off, so that the step meets the cache as a week of matches leaves it, and
// times that Sunday's step. The season starts again when it is over.
#include "bench/competitions/temporada_bench.h"
#include "core/opciones.h"

namespace {

void CrearDiezPaises(CListaCompeticiones& lista)
{
    COpciones& o = *CContextoJuego::m_pOpciones;
    o.SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    o.SetOpcion(OPCION_PREMIOS_MENSUALES, 1);
    lista.CrearCompeticionesPartida();
}

void BM_SemanaDiezPaises(benchmark::State& estado)
{
    static BenchTemporada::CMundo mundo("semana", false, BenchTemporada::CMundo::kCompleto);
    if (!mundo.Listo()) {
        estado.SkipWithError("the sample world could not be written");
        return;
    }
    const uint8_t mostrar = CContextoJuego::m_bMostrarPartidos;
    CContextoJuego::m_bMostrarPartidos = 0;
    bool enCurso = BenchTemporada::EmpezarTemporada(CrearDiezPaises);
    int64_t semanas = 0;
    for (auto _ : estado) {
        if (!enCurso) {
            estado.SkipWithError("the database could not be loaded");
            break;
        }
        estado.PauseTiming();
        bool terminada = false;
        bool hecha = false;
        for (int dia = 0; dia < 7 && !terminada && !hecha; ++dia)
            terminada = BenchTemporada::JugarDia([&](BenchTemporada::EPaso tipo, auto&& paso) {
                if (tipo != BenchTemporada::kSemanal) {
                    paso();
                    return;
                }
                estado.ResumeTiming();
                paso();
                estado.PauseTiming();
                hecha = true;
                ++semanas;
            });
        if (terminada) {
            BenchTemporada::TerminarTemporada();
            enCurso = BenchTemporada::EmpezarTemporada(CrearDiezPaises);
        }
        estado.ResumeTiming();
    }
    if (enCurso)
        BenchTemporada::TerminarTemporada();
    CContextoJuego::m_bMostrarPartidos = mostrar;
    estado.counters["weeks"] = benchmark::Counter(static_cast<double>(semanas));
}
BENCHMARK(BM_SemanaDiezPaises)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
