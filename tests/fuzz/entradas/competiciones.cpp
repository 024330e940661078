// Fuzz entry point of the competitions' saved records: the competition list,
// every competition class of the factory, the update files and the parts the
// records are made of (id lists, pots, team indexes, round-robin groups).
#include <algorithm>
#include <utility>

#include "comun.h"
#include "objetivos.h"

#include "competitions/actualizacion.h"
#include "competitions/bombo.h"
#include "competitions/competicion.h"
#include "competitions/fabrica.h"
#include "competitions/indiceequipos.h"
#include "competitions/indiceequiposuefa.h"
#include "competitions/listacompeticiones.h"
#include "competitions/listaids.h"
#include "competitions/liguilla.h"
#include "core/contexto.h"

namespace fuzzklb {

namespace {

enum ETipoCompeticionFuzz {
    kCompLista,
    kCompClase,         // one competition: the next byte picks the factory entry
    kCompActualizacion, // one competition's update file: the next byte picks the factory entry
    kCompIds,
    kCompBombo,
    kCompIndice,
    kCompIndiceUEFA,
    kCompEntradaUEFA,
    kCompEntradasLiguilla,
    kCompLiguilla,
    kNumCompFuzz
};

// The longest input of the target (its -max_len).
constexpr size_t kMaximoEntradaCompeticiones = 65536;

// The factory entry that a byte picks, among those that make a competition.
const FabricaCompeticiones::CEntrada* EntradaFabricaFuzz(uint8_t byte)
{
    int cuenta = 0;
    const FabricaCompeticiones::CEntrada* tabla = FabricaCompeticiones::Tabla(cuenta);
    return cuenta > 0 ? &tabla[byte % cuenta] : nullptr;
}

// A list that deletes its competitions with it, as the game's tear-down does.
struct CListaCompeticionesFuzz : CListaCompeticiones {
    ~CListaCompeticionesFuzz() { BorrarTodas(); }
};

std::unique_ptr<CCompeticion> CompeticionFuzz(int32_t id)
{
    return std::unique_ptr<CCompeticion>(CrearCompeticion(&id));
}

// The k-th of the competitions that an input of that entry reads into, kept between inputs (0 to 2
// for the records, 5 for the update files).
CCompeticion& CompeticionParaLeer(const FabricaCompeticiones::CEntrada& entrada, int k)
{
    CCompeticion* c = CompeticionGuardadaFuzz(entrada.m_nId, k);
    FUZZ_EXIGIR(c != nullptr);
    return *c;
}

template <class T>
void ProbarParte(const uint8_t* datos, size_t tamano, unsigned promesa)
{
    ProbarRegistro<T>(
        datos, tamano, [] { return std::make_unique<T>(); }, [](T& r, CNXInputStream& f) { return r.Cargar(f); },
        [](const T& r, CNXOutputStream& f) { const_cast<T&>(r).Guardar(f); }, promesa);
}

std::vector<uint8_t> ConCabecera(std::initializer_list<uint8_t> cabecera, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> v(cabecera);
    v.insert(v.end(), bytes.begin(), bytes.end());
    return v;
}

}  // namespace

void ProbarCompeticiones(const uint8_t* datos, size_t tamano)
{
    const int tipo = Elegir(datos, tamano, kNumCompFuzz);
    switch (tipo) {
    case kCompLista:
        ProbarRegistro<CListaCompeticionesFuzz>(
            datos, tamano, [] { return std::make_unique<CListaCompeticionesFuzz>(); },
            [](CListaCompeticiones& l, CNXInputStream& f) {
                const bool ok = l.Cargar(f);
                if (ok)
                    for (int i = 0; i < l.GetNum(); ++i)
                        FUZZ_EXIGIR(l.m_aCompeticiones[i] != nullptr && l.EstaCargada(i) == 1);
                return ok;
            },
            [](const CListaCompeticiones& l, CNXOutputStream& f) { const_cast<CListaCompeticiones&>(l).Guardar(f); },
            kNadaPrometido);
        break;
    case kCompClase:
    case kCompActualizacion: {
        if (tamano == 0)
            return;
        const FabricaCompeticiones::CEntrada* entrada = EntradaFabricaFuzz(datos[0]);
        ++datos;
        --tamano;
        if (!entrada || !CompeticionGuardadaFuzz(entrada->m_nId, 0))
            return;
        if (tipo == kCompClase) {
            ProbarRegistroEn<CCompeticion>(
                datos, tamano, [entrada](int k) -> CCompeticion& { return CompeticionParaLeer(*entrada, k); },
                [](CCompeticion& c, CNXInputStream& f) { return c.Cargar(f); },
                [](const CCompeticion& c, CNXOutputStream& f) { const_cast<CCompeticion&>(c).Guardar(f); },
                kRechazadoSinEscribir);
            break;
        }
        // A new game reads the file once and deletes it; a file it refuses stays. It is read into a
        // competition kept for the class, as a record is (a league made anew is its every fixture).
        char ruta[260];
        FUZZ_EXIGIR(RutaActualizacion("FUZZ", 7, ruta, sizeof ruta));
        EscribirFicheroJuego(ruta, datos, tamano);
        const CPrestamoPruebaFuzz prestamo;
        const bool ok = LeerActualizacion(CompeticionParaLeer(*entrada, 5), "FUZZ", 7);
        const std::vector<uint8_t> queda = LeerFicheroJuego(ruta);
        if (ok)
            FUZZ_EXIGIR(queda.empty());
        else
            FUZZ_EXIGIR(queda.size() == tamano);
        BorrarFicheroJuego(ruta);
        break;
    }
    case kCompIds: ProbarParte<CListaIds>(datos, tamano, kFlujoAlInicio); break;
    case kCompBombo: ProbarParte<CBombo>(datos, tamano, kFlujoAlInicio); break;
    case kCompIndice: ProbarParte<CIndiceEquipos>(datos, tamano, kNadaPrometido); break;
    case kCompIndiceUEFA: ProbarParte<CIndiceEquiposUEFA>(datos, tamano, kNadaPrometido); break;
    case kCompEntradaUEFA: ProbarParte<CEntradaIndiceUEFA>(datos, tamano, kNadaPrometido); break;
    case kCompEntradasLiguilla: ProbarParte<CListaEntradas>(datos, tamano, kFlujoAlInicio); break;
    default: ProbarParte<CLiguilla>(datos, tamano, kFlujoAlInicio); break;
    }
}

std::vector<uint8_t> LecturaClaseCompeticionFuzz(const uint8_t* datos, size_t tamano, bool nueva)
{
    if (Elegir(datos, tamano, kNumCompFuzz) != kCompClase || tamano == 0)
        return {};
    const FabricaCompeticiones::CEntrada* entrada = EntradaFabricaFuzz(datos[0]);
    if (!entrada || !CompeticionGuardadaFuzz(entrada->m_nId, 0))
        return {};
    std::unique_ptr<CCompeticion> hecha = nueva ? CompeticionFuzz(entrada->m_nId) : nullptr;
    CCompeticion& c = nueva ? *hecha : CompeticionParaLeer(*entrada, 0);
    CLectorExacto lector(datos + 1, tamano - 1);
    const bool ok = c.Cargar(lector.Flujo());
    // A refused record leaves no promise of what the competition holds: only a taken one's counts.
    return Bytes([&](CFlujoMemoria& f) {
        f.Write(static_cast<uint8_t>(ok));
        f.Write(lector.Flujo().GetPosition());
        if (ok)
            c.Guardar(f);
    });
}

void SemillasCompeticiones(CSemillas& semillas)
{
    // The competitions of a new game in the sample world, saved as a list and
    // one by one.
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (lista->GetNum() == 0) {
        *CContextoJuego::m_pFechaActual = CNXDate(1, 7, 2000);
        lista->CrearCompeticionesPartida();
    }
    int cuenta = 0;
    const FabricaCompeticiones::CEntrada* tabla = FabricaCompeticiones::Tabla(cuenta);
    // The list's seed holds the four smallest records, each after its id: every record has a seed of
    // its own, and the whole list (every league's fixtures) cost each input as much as all of them.
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> registros;
    for (int i = 0; i < cuenta; ++i) {
        CCompeticion* c = lista->Buscar(tabla[i].m_nId);
        if (!c || lista->BuscarId(tabla[i].m_nId) < 0)
            continue;
        const std::vector<uint8_t> registro = Bytes([&](CFlujoMemoria& f) { c->Guardar(f); });
        registros.emplace_back(tabla[i].m_nId, registro);
        semillas.push_back(ConCabecera({kCompClase, static_cast<uint8_t>(i)}, registro));
        if (semillas.size() % 4 == 0)
            semillas.push_back(ConCabecera({kCompActualizacion, static_cast<uint8_t>(i)}, registro));
    }
    // A class with no record in this game, or one longer than the target's inputs, also gets the
    // record of a new competition of it where that is short enough: a whole record of the class for
    // the fuzzer to start from.
    for (int i = 0; i < cuenta; ++i) {
        const auto deLaPartida = std::find_if(registros.begin(), registros.end(),
                                              [&](const auto& r) { return r.first == tabla[i].m_nId; });
        if (deLaPartida != registros.end() && deLaPartida->second.size() + 2 <= kMaximoEntradaCompeticiones)
            continue;
        std::unique_ptr<CCompeticion> nueva = CompeticionFuzz(tabla[i].m_nId);
        CFlujoMemoria f;
        if (!nueva || !nueva->Guardar(f) || f.HasError() || static_cast<size_t>(f.GetSize()) + 2 > kMaximoEntradaCompeticiones)
            continue;
        semillas.push_back(ConCabecera({kCompClase, static_cast<uint8_t>(i)}, f.Bytes()));
    }
    std::stable_sort(registros.begin(), registros.end(),
                     [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    registros.resize(std::min<size_t>(registros.size(), 4));
    semillas.push_back(ConCabecera({kCompLista}, Bytes([&](CFlujoMemoria& f) {
                                       f.Write(static_cast<int32_t>(registros.size()));
                                       for (const auto& [id, registro] : registros) {
                                           f.Write(id);
                                           f.Write(registro.data(), static_cast<int32_t>(registro.size()));
                                       }
                                   })));
    CListaIds ids;
    for (uint16_t e : {4, 9, 12})
        ids.Anadir(e);
    semillas.push_back(ConCabecera({kCompIds}, Bytes([&](CFlujoMemoria& f) { ids.Guardar(f); })));
    semillas.push_back(ConCabecera({kCompBombo}, {3, 0, 1, 0, 2, 0, 3, 0}));
    CIndiceEquipos indice;
    indice.SetValor(7, 2);
    indice.SetValor(263, 1);
    semillas.push_back(ConCabecera({kCompIndice}, Bytes([&](CFlujoMemoria& f) { indice.Guardar(f); })));
    CIndiceEquiposUEFA uefa;
    semillas.push_back(ConCabecera({kCompIndiceUEFA}, Bytes([&](CFlujoMemoria& f) { uefa.Guardar(f); })));
    CPartido partido;
    partido.m_nLocal = 3;
    partido.m_nVisitante = 4;
    CEntradaIndiceUEFA entrada(3, 17, "Octavos", partido);
    semillas.push_back(ConCabecera({kCompEntradaUEFA}, Bytes([&](CFlujoMemoria& f) { entrada.Guardar(f); })));
    CListaEntradas entradas;
    entradas.Anadir()->Poner(5, 22, 1, 3);
    entradas.Anadir()->Poner(6, 22, 2, 1);
    semillas.push_back(ConCabecera({kCompEntradasLiguilla}, Bytes([&](CFlujoMemoria& f) { entradas.Guardar(f); })));
    CLiguilla liguilla;
    CListaEntradas* grupo = liguilla.AnadirGrupo();
    grupo->Anadir()->Poner(8, 30, 1, 0);
    grupo->Anadir()->Poner(9, 30, 2, 0);
    semillas.push_back(ConCabecera({kCompLiguilla}, Bytes([&](CFlujoMemoria& f) { liguilla.Guardar(f); })));
}

}  // namespace fuzzklb
