// Fuzz entry point of the match record in its full form and the shorter forms
// of online transfers.
#include "comun.h"
#include "objetivos.h"

#include "core/partido.h"
#include "core/registroflujo.h"

namespace fuzzklb {

namespace {

// Reads a match record in one of four forms, checks the limits of what was accepted and hands
// ProbarRegistro a writer for the same form. A seed is an index into this table followed by the
// record in that form, so reordering the entries changes which form the existing seeds are read
// as.
constexpr EFormaPartido kFormasPartido[] = {EFormaPartido::Completa, EFormaPartido::Clasificacion,
                                            EFormaPartido::Goleadores, EFormaPartido::Resumen};
constexpr int kNumFormasPartido = static_cast<int>(sizeof kFormasPartido / sizeof kFormasPartido[0]);

// A match as one played in the sample world could leave it: goals, a
// shoot-out, incidents and both sides' statistics.
CPartido PartidoDeMuestra()
{
    CPartido p;
    p.m_nLocal = 1;
    p.m_nVisitante = 2;
    p.m_nEstadio = 1;
    p.m_bJugado = 1;
    p.m_nGolesLocal = 2;
    p.m_nGolesVisitante = 2;
    p.m_bPenaltisJugados = 1;
    p.m_nPenaltisLocal = 4;
    p.m_nPenaltisVisitante = 3;
    p.m_nIdaLocal = 1;
    p.m_nIdaVisitante = 0;
    p.m_nAforo = 30000;
    p.m_nAsistencia = 80;
    p.m_nTemperatura = 18;
    // The pairs 5 with 101 and 7 with 202 come back in the incidents, and 5 and 7 again in the
    // statistics and best player below; change them together to keep the sample consistent.
    const CEventoPartido eventos[] = {{5, 101, 6, 1, 10, 0}, {7, 202, 9, 0, 55, 1}};
    p.SetEventos(eventos, 2);
    p.m_aIncidencias.Anadir({1, 20, 101, 5});
    p.m_aIncidencias.Anadir({2, 70, 202, 7});
    CEstadisticasJugador s;
    s.m_anContador[4] = 1;
    p.SetEstadisticasLocal(s, 5);
    p.SetEstadisticasVisitante(s, 7);
    p.m_nMejorJugador = 5;
    return p;
}

}  // namespace

void ProbarPartido(const uint8_t* datos, size_t tamano)
{
    // Chosen once and captured by value in both lambdas, so a record is never read in one form and
    // written in another.
    const EFormaPartido forma = kFormasPartido[Elegir(datos, tamano, kNumFormasPartido)];
    ProbarRegistro<CPartido>(
        datos, tamano, [] { return std::make_unique<CPartido>(); },
        [forma](CPartido& p, CNXInputStream& f) {
            // The full form has a loader that reports success itself; the shorter ones go through
            // Cargar inside IntentarRegistro, which supplies the verdict.
            const bool ok = forma == EFormaPartido::Completa
                                ? p.CargarRegistro(f)
                                : IntentarRegistro(f, [&] { p.Cargar(f, forma); });
            if (ok) {
                // Limits are demanded of accepted records only; a refused one may be left half
                // filled.
                FUZZ_EXIGIR(p.GetNumEventos() >= 0 && p.GetNumEventos() <= CPartido::kMaxEventos);
                FUZZ_EXIGIR(p.m_aIncidencias.GetNum() <= CPartido::kMaxIncidencias);
                FUZZ_EXIGIR(p.m_aEstadisticasLocal.GetNum() <= CPartido::kMaxEstadisticas);
                FUZZ_EXIGIR(p.m_aEstadisticasVisitante.GetNum() <= CPartido::kMaxEstadisticas);
                // The results of these two calls are dropped: they run so that accepted values
                // which break the calculations show up here.
                p.Ganador();
                p.ContarIncidencias(0, true);
            }
            return ok;
        },
        [forma](const CPartido& p, CNXOutputStream& f) { p.Guardar(f, forma); }, kFlujoAlInicio);
}

void SemillasPartido(CSemillas& semillas)
{
    const CPartido p = PartidoDeMuestra();
    for (int i = 0; i < kNumFormasPartido; ++i) {
        std::vector<uint8_t> v = Bytes([&](CFlujoMemoria& f) { p.Guardar(f, kFormasPartido[i]); });
        // The selector goes in front of the finished record: for i = 2 the seed is the byte 2 and
        // then the match in the Goleadores form.
        v.insert(v.begin(), static_cast<uint8_t>(i));
        semillas.push_back(v);
    }
}

}  // namespace fuzzklb
