// Fuzz entry points of what a saved game holds of the club model and the
// managers: the club office whole and each of its parts, the managers'
// records, offers, contracts, staff, notices and the transfer lists.
#include <cstring>

#include "comun.h"
#include "objetivos.h"

#include "club/balancesemanal.h"
#include "club/busquedajugadores.h"
#include "club/busquedajuveniles.h"
#include "club/catering.h"
#include "club/cateringestadio.h"
#include "club/contratosponsor.h"
#include "club/contratotv.h"
#include "club/entrenamientoclub.h"
#include "club/estadioequipoclub.h"
#include "club/humanoequipoclub.h"
#include "club/instalarclub.h"
#include "club/listaavisos.h"
#include "club/merchandising.h"
#include "club/noticias.h"
#include "club/vallas.h"
#include "core/aviso.h"
#include "core/cesion.h"
#include "core/contexto.h"
#include "core/contrato.h"
#include "core/empleados.h"
#include "core/entradacartera.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/estadisticasmanager.h"
#include "core/evaluacionmanager.h"
#include "core/fecha.h"
#include "core/incidencia.h"
#include "core/lesion.h"
#include "core/listatransferibles.h"
#include "core/manager.h"
#include "core/marcamanager.h"
#include "core/negociacion.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/ofertatrabajo.h"
#include "core/peticioncesion.h"
#include "core/registroflujo.h"
#include "core/tactica.h"
#include "core/temporadamanager.h"

namespace fuzzklb {

namespace {

// The team of the sample world whose office the targets use: the first team,
// given to manager 0 with a club office on first use.
CEquipo& EquipoOficinaFuzz()
{
    // The sample world must be loaded by now, with at least one team in its list. The team is
    // taken by reference, so what is set up below stays on the shared team for later inputs.
    CEquipo& equipo = CContextoJuego::m_pListaEquipos->m_aEquipos[0];
    // The office itself marks that the set-up is done: once the team has one, later calls leave
    // the manager, the date and the office alone.
    if (!OficinaClub(equipo)) {
        // Makes sure that entry 0 exists before it is written. A list that already holds managers
        // is left at its size, because SetSize(1) on a longer one would cut it down.
        if (CContextoJuego::m_pListaManagers->GetNum() < 1)
            CContextoJuego::m_pListaManagers->SetSize(1);
        (*CContextoJuego::m_pListaManagers)[0].m_nEquipo = equipo.m_nId;
        *CContextoJuego::m_pFechaActual = CNXDate(3, 7, 2000);
        // The 0 is the index of the manager who was given this team just above. The manager's team
        // and the current date are set first, so the office is prepared with both in place.
        FUZZ_EXIGIR(PrepararOficinaClub(equipo, 0));
    }
    return equipo;
}

// An office as PrepararOficinaClub starts one, not attached to the team.
std::unique_ptr<CHumanoEquipoClub> OficinaFuzz()
{
    // Going through EquipoOficinaFuzz also gives the team its own office, so the one built here is
    // a second, separate object.
    CEquipo& equipo = EquipoOficinaFuzz();
    const int nivel = static_cast<int>(equipo.m_nNivel);
    // The level is passed twice, to the constructor and again to Iniciar, and both must get the
    // same value.
    auto oficina = std::make_unique<CHumanoEquipoClub>(nivel);
    oficina->Iniciar(0, nivel, static_cast<double>(equipo.m_fPresupuesto), equipo.m_nPais);
    oficina->SetVallas(new CListaVallas());
    // Built with the address of the shared team, not a copy, so this part of the office is not
    // independent of the sample world.
    oficina->SetEntrenamiento(new CEntrenamientoClub(&equipo));
    return oficina;
}

// A reader whose answer is the stream's error flag (the parts that are read
// inside a larger record, which throw or flag a short read).
template <class T>
bool LeerSinRespuesta(T& r, CNXInputStream& f)
{
    // Both failures have to be looked at. A read that throws is reported through ok; one that runs
    // short without throwing leaves ok true, and only the stream's error flag then turns the
    // answer into false.
    const bool ok = IntentarRegistro(f, [&] { r.Leer(f); });
    return ok && !f.HasError();
}

// For parts whose Leer(f) returns its own answer, which is passed on unchanged. crear makes the
// empty object to read into, and promesa says what ProbarRegistro may demand of the reader beyond
// its basic checks.
template <class T, class FnCrear>
void ParteBool(const uint8_t* d, size_t n, FnCrear crear, unsigned promesa)
{
    ProbarRegistro<T>(
        d, n, crear, [](T& r, CNXInputStream& f) { return r.Leer(f); },
        [](const T& r, CNXOutputStream& f) { r.Escribir(f); }, promesa);
}

// For parts whose Leer(f) gives no answer: LeerSinRespuesta makes one from the stream. These parts
// take no promise argument and are always run with kNadaPrometido.
template <class T, class FnCrear>
void ParteVoid(const uint8_t* d, size_t n, FnCrear crear)
{
    ProbarRegistro<T>(
        d, n, crear, [](T& r, CNXInputStream& f) { return LeerSinRespuesta(r, f); },
        [](const T& r, CNXOutputStream& f) { r.Escribir(f); }, kNadaPrometido);
}

// Lets a default-built type be passed by name as the crear argument, as in Nuevo<CCatering>. Types
// whose constructor needs the team or its id use a lambda instead.
template <class T>
std::unique_ptr<T> Nuevo()
{
    return std::make_unique<T>();
}

// Puts the selector in front of a written record, giving the form that the targets split again
// with Elegir. Selector 3 with the bytes 10, 20 gives 3, 10, 20. The selector is cut to one byte,
// so an enum used with it must stay below 256 values. Both seed functions in this namespace use
// it.
std::vector<uint8_t> ConSelectorOficina(int selector, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> v;
    v.push_back(static_cast<uint8_t>(selector));
    v.insert(v.end(), bytes.begin(), bytes.end());
    return v;
}

// The values count from 0 and are stored as the first byte of each seed, so a new part belongs
// just before kNumOficina: inserted higher up, it would shift the later values and make stored
// inputs reach a different reader. kNumOficina is 16 here and is the number of choices given to
// Elegir.
enum EParteOficina {
    kOfTodo,
    kOfBalance,
    kOfEstadio,
    kOfCatering,
    kOfCateringEstadio,
    kOfMerchandising,
    kOfVallas,
    kOfContratoTV,
    kOfSponsor,
    kOfAvisos,
    kOfColas,
    kOfNoticias,
    kOfEventoNoticia,
    kOfBusquedaJugadores,
    kOfBusquedaJuveniles,
    kOfEntrenamiento,
    kNumOficina
};

}  // namespace

// Reads one input as the office part that its selector names: an empty object is made, filled from
// the bytes and written back through ProbarRegistro. The TV contract, the sponsor contract and the
// news event are held to kSinCambios; the other parts promise nothing. The environment must be
// prepared by the caller, since several parts take the team from the sample world.
void ProbarOficina(const uint8_t* datos, size_t tamano)
{
    switch (Elegir(datos, tamano, kNumOficina)) {
    case kOfTodo: {
        // Fetched before the test so the team has its office by then, and copied into the lambda
        // because this Leer needs the team's id as well as the stream. That extra argument is why
        // the case does not go through ParteBool.
        const uint32_t id = EquipoOficinaFuzz().m_nId;
        ProbarRegistro<CHumanoEquipoClub>(
            datos, tamano, OficinaFuzz,
            [id](CHumanoEquipoClub& o, CNXInputStream& f) {
                const bool ok = o.Leer(id, f);
                // The limits are asked only of an accepted office; a refused one may have stopped
                // halfway, and its lists are not examined.
                if (ok) {
                    FUZZ_EXIGIR(o.m_aSponsors.GetNum() <= CHumanoEquipoClub::kMaxSponsors);
                    FUZZ_EXIGIR(o.m_aCartera.GetNum() <= CHumanoEquipoClub::kMaxCartera);
                    // The chosen TV and sponsor offers are kept as read: every
                    // use checks them against the offers.
                }
                return ok;
            },
            [](const CHumanoEquipoClub& o, CNXOutputStream& f) { o.Escribir(f); }, kNadaPrometido);
        break;
    }
    case kOfBalance: ParteVoid<CBalanceSemanal>(datos, tamano, Nuevo<CBalanceSemanal>); break;
    case kOfEstadio: ParteBool<CEstadioEquipoClub>(datos, tamano, Nuevo<CEstadioEquipoClub>, kNadaPrometido); break;
    case kOfCatering: ParteBool<CCatering>(datos, tamano, Nuevo<CCatering>, kNadaPrometido); break;
    case kOfCateringEstadio: ParteBool<CCateringEstadio>(datos, tamano, Nuevo<CCateringEstadio>, kNadaPrometido); break;
    case kOfMerchandising: ParteBool<CMerchandising>(datos, tamano, Nuevo<CMerchandising>, kNadaPrometido); break;
    case kOfVallas: ParteBool<CListaVallas>(datos, tamano, Nuevo<CListaVallas>, kNadaPrometido); break;
    case kOfContratoTV: ParteBool<CContratoTV>(datos, tamano, Nuevo<CContratoTV>, kSinCambios); break;
    case kOfSponsor: ParteBool<CContratoSponsor>(datos, tamano, Nuevo<CContratoSponsor>, kSinCambios); break;
    case kOfAvisos: ParteBool<CListaAvisos>(datos, tamano, Nuevo<CListaAvisos>, kNadaPrometido); break;
    // Spelled out because this class reads and writes with LeerColasAvisos and
    // EscribirColasAvisos, names that ParteBool does not call.
    case kOfColas:
        ProbarRegistro<CColasAvisos>(
            datos, tamano, Nuevo<CColasAvisos>, [](CColasAvisos& c, CNXInputStream& f) { return c.LeerColasAvisos(f); },
            [](const CColasAvisos& c, CNXOutputStream& f) { c.EscribirColasAvisos(f); }, kNadaPrometido);
        break;
    case kOfNoticias: ParteBool<CNoticias>(datos, tamano, Nuevo<CNoticias>, kNadaPrometido); break;
    case kOfEventoNoticia: ParteBool<CEventoNoticia>(datos, tamano, Nuevo<CEventoNoticia>, kSinCambios); break;
    // The search objects need a team id to be built. The lambda asks for it each time an object is
    // made, so the set-up on first use happens here too if no earlier input has done it.
    case kOfBusquedaJugadores:
        ParteBool<CBusquedaJugadores>(datos, tamano, [] { return std::make_unique<CBusquedaJugadores>(EquipoOficinaFuzz().m_nId); }, kNadaPrometido);
        break;
    case kOfBusquedaJuveniles:
        ParteBool<CBusquedaJuveniles>(datos, tamano, [] { return std::make_unique<CBusquedaJuveniles>(EquipoOficinaFuzz().m_nId); }, kNadaPrometido);
        break;
    // Stands for kOfEntrenamiento, value 15, the one part without a case of its own. A new enum
    // value added without a case would silently be read as training data.
    default:
        ParteBool<CEntrenamientoClub>(datos, tamano, [] { return std::make_unique<CEntrenamientoClub>(&EquipoOficinaFuzz()); }, kNadaPrometido);
        break;
    }
}

// Adds one seed for each part, written by the same method that the matching case of ProbarOficina
// uses, so seed and reader agree on the format. The whole office, its balance, catering,
// merchandising and notice queues come from the team's live office; the stadium comes from the
// team, and the rest from newly built objects.
void SemillasOficina(CSemillas& semillas)
{
    CEquipo& equipo = EquipoOficinaFuzz();
    // The pointer can be followed without a test because EquipoOficinaFuzz has just made sure that
    // the office exists.
    CHumanoEquipoClub& oficina = *OficinaClub(equipo);
    // Bytes runs the given writer on a memory stream and returns what it wrote; the selector is
    // then put in front. The writer runs at once, so it may capture local objects by reference.
    auto anadir = [&](int selector, auto escribir) { semillas.push_back(ConSelectorOficina(selector, Bytes(escribir))); };
    anadir(kOfTodo, [&](CFlujoMemoria& f) { oficina.Escribir(f); });
    anadir(kOfBalance, [&](CFlujoMemoria& f) { oficina.m_aBalances[0].Escribir(f); });
    // The cast gives null when the team has no stadium object or has one of another class. The
    // stadium seed is then left out, and 15 seeds are added instead of 16.
    if (auto* estadio = dynamic_cast<CEstadioEquipoClub*>(equipo.m_pEstadioEquipo))
        anadir(kOfEstadio, [&](CFlujoMemoria& f) { estadio->Escribir(f); });
    anadir(kOfCatering, [&](CFlujoMemoria& f) { oficina.m_Catering.Escribir(f); });
    anadir(kOfCateringEstadio, [&](CFlujoMemoria& f) { CCateringEstadio().Escribir(f); });
    anadir(kOfMerchandising, [&](CFlujoMemoria& f) { oficina.m_Merchandising.Escribir(f); });
    anadir(kOfVallas, [&](CFlujoMemoria& f) { CListaVallas().Escribir(f); });
    anadir(kOfContratoTV, [&](CFlujoMemoria& f) { CContratoTV().Escribir(f); });
    anadir(kOfSponsor, [&](CFlujoMemoria& f) { CContratoSponsor().Escribir(f); });
    anadir(kOfAvisos, [&](CFlujoMemoria& f) { CListaAvisos().Escribir(f); });
    anadir(kOfColas, [&](CFlujoMemoria& f) { oficina.m_Colas.EscribirColasAvisos(f); });
    anadir(kOfNoticias, [&](CFlujoMemoria& f) { CNoticias().Escribir(f); });
    anadir(kOfEventoNoticia, [&](CFlujoMemoria& f) { CEventoNoticia().Escribir(f); });
    anadir(kOfBusquedaJugadores, [&](CFlujoMemoria& f) { CBusquedaJugadores(equipo.m_nId).Escribir(f); });
    anadir(kOfBusquedaJuveniles, [&](CFlujoMemoria& f) { CBusquedaJuveniles(equipo.m_nId).Escribir(f); });
    anadir(kOfEntrenamiento, [&](CFlujoMemoria& f) { CEntrenamientoClub(&equipo).Escribir(f); });
}

// ---- The other records of a saved game ----

namespace {

// A numbering of its own, separate from EParteOficina: first byte 3 means catering there and
// CTemporadaManager here, so inputs cannot be moved between the two targets. As there, new kinds
// go just before the count, which is 24.
enum ERegistroPartida {
    kRpManager,
    kRpManagerBasico,
    kRpEstadisticasManager,
    kRpTemporadaManager,
    kRpMarcaManager,
    kRpEvaluacionManager,
    kRpOfertaTrabajo,
    kRpOfertaClub,
    kRpOfertaJugador,
    kRpNegociacion,
    kRpPeticionCesion,
    kRpContrato,
    kRpContratoFirmado,
    kRpAviso,
    kRpAvisoFechado,
    kRpEmpleado,
    kRpEmpleados,
    kRpTransferibles,
    kRpEntradaCartera,
    kRpEntradaTactica,
    kRpLesion,
    kRpIncidencia,
    kRpFecha,
    kRpEntrenadorPartida,
    kNumRegistrosPartida
};

}  // namespace

// Works as ProbarOficina does, for records that mostly stand alone: every object here is
// default-built, so none needs the team or its office. Only the two manager forms carry promises,
// kFlujoAlInicio and kSinCambios together.
void ProbarRegistrosPartida(const uint8_t* datos, size_t tamano)
{
    switch (Elegir(datos, tamano, kNumRegistrosPartida)) {
    case kRpManager:
        ProbarRegistro<CManager>(
            datos, tamano, Nuevo<CManager>,
            [](CManager& m, CNXInputStream& f) {
                // The flag picks between two written forms of the same class, and must be the same
                // in Leer and Escribir: false for this case, true for kRpManagerBasico.
                const bool ok = m.Leer(f, false);
                // Asked even when the read was refused: the name must have its ending zero inside
                // the array, or any later use of it as a C string would run past the end.
                FUZZ_EXIGIR(std::memchr(m.m_szNombre, '\0', sizeof m.m_szNombre) != nullptr);
                // The number of offers and the prestige are held to their limits only for a
                // manager that was accepted.
                if (ok)
                    FUZZ_EXIGIR(m.m_aOfertas.GetNum() <= CManager::kMaxOfertas && m.m_nPrestigio <= CManager::kMaxPrestigio);
                return ok;
            },
            [](const CManager& m, CNXOutputStream& f) { m.Escribir(f, false); }, kFlujoAlInicio | kSinCambios);
        break;
    case kRpManagerBasico:
        ProbarRegistro<CManager>(
            datos, tamano, Nuevo<CManager>, [](CManager& m, CNXInputStream& f) { return m.Leer(f, true); },
            [](const CManager& m, CNXOutputStream& f) { m.Escribir(f, true); }, kFlujoAlInicio | kSinCambios);
        break;
    case kRpEstadisticasManager: ParteBool<CEstadisticasManager>(datos, tamano, Nuevo<CEstadisticasManager>, kNadaPrometido); break;
    case kRpTemporadaManager: ParteBool<CTemporadaManager>(datos, tamano, Nuevo<CTemporadaManager>, kNadaPrometido); break;
    case kRpMarcaManager: ParteVoid<CMarcaManager>(datos, tamano, Nuevo<CMarcaManager>); break;
    case kRpEvaluacionManager: ParteBool<CEvaluacionManager>(datos, tamano, Nuevo<CEvaluacionManager>, kNadaPrometido); break;
    case kRpOfertaTrabajo: ParteVoid<COfertaTrabajo>(datos, tamano, Nuevo<COfertaTrabajo>); break;
    case kRpOfertaClub: ParteVoid<COfertaClub>(datos, tamano, Nuevo<COfertaClub>); break;
    case kRpOfertaJugador: ParteVoid<COfertaJugador>(datos, tamano, Nuevo<COfertaJugador>); break;
    case kRpNegociacion: ParteBool<CNegociacion>(datos, tamano, Nuevo<CNegociacion>, kNadaPrometido); break;
    case kRpPeticionCesion: ParteVoid<CPeticionCesion>(datos, tamano, Nuevo<CPeticionCesion>); break;
    case kRpContrato: ParteVoid<CContrato>(datos, tamano, Nuevo<CContrato>); break;
    case kRpContratoFirmado: ParteVoid<CContratoFirmado>(datos, tamano, Nuevo<CContratoFirmado>); break;
    case kRpAviso: ParteBool<CNXAviso>(datos, tamano, Nuevo<CNXAviso>, kNadaPrometido); break;
    case kRpAvisoFechado: ParteVoid<CAvisoFechado>(datos, tamano, Nuevo<CAvisoFechado>); break;
    case kRpEmpleado: ParteBool<CEmpleado>(datos, tamano, Nuevo<CEmpleado>, kNadaPrometido); break;
    case kRpEmpleados: ParteBool<CEmpleados>(datos, tamano, Nuevo<CEmpleados>, kNadaPrometido); break;
    case kRpTransferibles: ParteBool<CListaTransferibles>(datos, tamano, Nuevo<CListaTransferibles>, kNadaPrometido); break;
    // Written out in full because the reader is called LeerRegistro here, while the writer keeps
    // the usual name Escribir.
    case kRpEntradaCartera:
        ProbarRegistro<CEntradaCartera>(
            datos, tamano, Nuevo<CEntradaCartera>, [](CEntradaCartera& e, CNXInputStream& f) { return e.LeerRegistro(f); },
            [](const CEntradaCartera& e, CNXOutputStream& f) { e.Escribir(f); }, kNadaPrometido);
        break;
    case kRpEntradaTactica: ParteBool<CEntradaTactica>(datos, tamano, Nuevo<CEntradaTactica>, kNadaPrometido); break;
    case kRpLesion: ParteVoid<CLesion>(datos, tamano, Nuevo<CLesion>); break;
    case kRpIncidencia: ParteVoid<CIncidencia>(datos, tamano, Nuevo<CIncidencia>); break;
    case kRpFecha: ParteVoid<CNXDate>(datos, tamano, Nuevo<CNXDate>); break;
    // Stands for kRpEntrenadorPartida, value 23. The object made is a CEntrenadorFuzz, but it is
    // read and written as a CEntrenador, through Cargar and Grabar.
    default:
        ProbarRegistro<CEntrenadorFuzz>(
            datos, tamano, Nuevo<CEntrenadorFuzz>, [](CEntrenador& e, CNXInputStream& f) { return e.Cargar(f); },
            [](const CEntrenador& e, CNXOutputStream& f) { e.Grabar(f); }, kNadaPrometido);
        break;
    }
}

// Adds 24 seeds, one for each kind. Most are default-built records; the staff market, the transfer
// list and the trainer are written from the sample world, which must therefore be loaded first.
void SemillasRegistrosPartida(CSemillas& semillas)
{
    auto anadir = [&](int selector, auto escribir) { semillas.push_back(ConSelectorOficina(selector, Bytes(escribir))); };
    // One manager serves both manager seeds, so these differ only by the selector and by the form
    // that the flag chooses.
    CManager manager;
    std::strcpy(manager.m_szNombre, "Jefe");
    manager.m_nPrestigio = 3;
    anadir(kRpManager, [&](CFlujoMemoria& f) { manager.Escribir(f, false); });
    anadir(kRpManagerBasico, [&](CFlujoMemoria& f) { manager.Escribir(f, true); });
    anadir(kRpEstadisticasManager, [&](CFlujoMemoria& f) { CEstadisticasManager().Escribir(f); });
    anadir(kRpTemporadaManager, [&](CFlujoMemoria& f) { CTemporadaManager().Escribir(f); });
    anadir(kRpMarcaManager, [&](CFlujoMemoria& f) { CMarcaManager().Escribir(f); });
    anadir(kRpEvaluacionManager, [&](CFlujoMemoria& f) { CEvaluacionManager().Escribir(f); });
    anadir(kRpOfertaTrabajo, [&](CFlujoMemoria& f) { COfertaTrabajo().Escribir(f); });
    anadir(kRpOfertaClub, [&](CFlujoMemoria& f) { COfertaClub().Escribir(f); });
    anadir(kRpOfertaJugador, [&](CFlujoMemoria& f) { COfertaJugador().Escribir(f); });
    anadir(kRpNegociacion, [&](CFlujoMemoria& f) { CNegociacion().Escribir(f); });
    anadir(kRpPeticionCesion, [&](CFlujoMemoria& f) { CPeticionCesion().Escribir(f); });
    anadir(kRpContrato, [&](CFlujoMemoria& f) { CContrato().Escribir(f); });
    anadir(kRpContratoFirmado, [&](CFlujoMemoria& f) { CContratoFirmado().Escribir(f); });
    anadir(kRpAviso, [&](CFlujoMemoria& f) { CNXAviso().Escribir(f); });
    anadir(kRpAvisoFechado, [&](CFlujoMemoria& f) { CAvisoFechado().Escribir(f); });
    anadir(kRpEmpleado, [&](CFlujoMemoria& f) { CEmpleado().Escribir(f); });
    // The list is the sample world's own rather than an empty CEmpleados, so the seed carries
    // whatever staff that world holds.
    anadir(kRpEmpleados, [&](CFlujoMemoria& f) { CContextoJuego::m_pMercadoEmpleados->Escribir(f); });
    anadir(kRpTransferibles, [&](CFlujoMemoria& f) { CContextoJuego::m_pListaTransferibles->Escribir(f); });
    anadir(kRpEntradaCartera, [&](CFlujoMemoria& f) { CEntradaCartera().Escribir(f); });
    anadir(kRpEntradaTactica, [&](CFlujoMemoria& f) { CEntradaTactica().Escribir(f); });
    anadir(kRpLesion, [&](CFlujoMemoria& f) { CLesion().Escribir(f); });
    anadir(kRpIncidencia, [&](CFlujoMemoria& f) { CIncidencia().Escribir(f); });
    anadir(kRpFecha, [&](CFlujoMemoria& f) { CNXDate(14, 12, 2000).Escribir(f); });
    // Takes the first trainer, so the list must not be empty. It is written with Grabar, the
    // counterpart of the Cargar that the default case reads with.
    const CEntrenador& entrenador = CContextoJuego::m_pListaEntrenadores->m_aEntrenadores[0];
    anadir(kRpEntrenadorPartida, [&](CFlujoMemoria& f) { entrenador.Grabar(f); });
}

}  // namespace fuzzklb
