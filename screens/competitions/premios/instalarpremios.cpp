// The award steps' screens on the main window.
#include "screens/competitions/premios/instalarpremios.h"

#include <memory>

#include "app/ventanaprincipal.h"
#include "competitions/enlacepantallascomp.h"
#include "core/equipo.h"
#include "core/listamanagers.h"
#include "platform/lienzo/excepcion.h"
#include "screens/competitions/info/finalesliga.h"
#include "screens/competitions/info/pantallasinfo.h"
#include "screens/competitions/premios/paginajugadores.h"
#include "screens/competitions/premios/paginapremios.h"
#include "screens/pasoscomunes.h"

namespace PantallasPremiosJuego {

namespace {
// An information screen: allocated, built by `crear`, shown (unless `mostrar` is false) and run when it
// was built, deleted whatever happens. Shown or not, it is in front while it runs: the walks' record
// notes it.
template <class TPantalla, class FnCrear>
int MostrarInfoPremios(FnCrear crear, bool mostrar = true)
{
    const std::unique_ptr<TPantalla> pantalla(NuevoObjeto<TPantalla>());
    if (!crear(*pantalla))
        return PantallasComp::kResultadoSinPantalla;
    if (mostrar)
        pantalla->Show();
    else
        pantalla->AnotarMostrada();
    return pantalla->RunModal();
}

// The players page of a month (shown, then run) or of the year (run directly); an online client's
// page takes the received list through the month path, month 0 being the year's.
int MostrarJugadoresPremios(bool anio, int mes, int ano, const CListaPremios& premios = {})
{
    return MostrarInfoPremios<CPaginaJugadoresAnio>(
        [&](CPaginaJugadoresAnio& p) {
            return anio ? p.Init(CGFXKlbMainWnd::Principal(), nullptr, 0) != 0 : p.Crear(mes, ano, premios) != 0;
        },
        !anio);
}

// The steps of the information screens; false for an award step.
bool MostrarPasoInfoPremios(EPasoPremios paso, int& resultado)
{
    using E = EPasoPremios;
    using Info = CPantallasCompInfo;
    CRORIridow* padre = CGFXKlbMainWnd::Principal();
    switch (paso) {
    case E::kEquiposEnCompeticiones:
        resultado = MostrarInfoPremios<CPantallaEquiposEnCompeticiones>(
            [&](auto& p) { return Info::CrearEquiposEnCompeticiones(p, padre, 0, 0, nullptr); });
        return true;
    case E::kComienzoLiga:
        resultado = MostrarInfoPremios<CPantallaComienzoLiga>([&](auto& p) {
            const CEquipo* equipo = GetEquipoUsuario();
            return equipo && Info::CrearComienzoLiga(p, padre, equipo->m_nId, 0, nullptr);
        });
        return true;
    case E::kCompeticiones:
        resultado = MostrarInfoPremios<CPantallaCompeticiones>(
            [&](auto& p) { return Info::CrearCompeticiones(p, padre, 0, 0, nullptr); });
        return true;
    case E::kFinalesLiga:
        resultado = MostrarInfoPremios<CPantallaFinalesLiga>([&](auto& p) { return p.Init(padre, nullptr, 0) != 0; });
        return true;
    case E::kClasificacionGlobal:
        resultado =
            MostrarInfoPremios<CPantallaClasificacionGlobal>([&](auto& p) { return p.Init(padre, nullptr, 0) != 0; });
        return true;
    default:
        return false;
    }
}
}  // namespace

int MostrarRecibido(const CEnvioPremios& recibido)
{
    using E = EPasoPremios;
    using Info = CPantallasCompInfo;
    CRORIridow* padre = CGFXKlbMainWnd::Principal();
    int resultado = PantallasComp::kResultadoSinPantalla;
    switch (recibido.m_ePaso) {
    case E::kEquiposEnCompeticiones:
        if (recibido.m_pEquipos) {
            CListaEquiposEnCompeticiones lista = *recibido.m_pEquipos;
            resultado = MostrarInfoPremios<CPantallaEquiposEnCompeticiones>(
                [&](auto& p) { return Info::CrearEquiposEnCompeticiones(p, padre, 0, 0, &lista); });
        }
        break;
    case E::kComienzoLiga:
        if (recibido.m_pComienzo) {
            CListaComienzoLiga lista = *recibido.m_pComienzo;
            const CEquipo* equipo = GetEquipoUsuario();
            resultado = MostrarInfoPremios<CPantallaComienzoLiga>([&](auto& p) {
                return Info::CrearComienzoLiga(p, padre, equipo ? equipo->m_nId : 0, 0, &lista);
            });
        }
        break;
    case E::kCompeticiones:
        if (recibido.m_pFinales) {
            CListaFinalesCopas lista = *recibido.m_pFinales;
            resultado = MostrarInfoPremios<CPantallaCompeticiones>(
                [&](auto& p) { return Info::CrearCompeticiones(p, padre, 0, 0, &lista); });
        }
        break;
    case E::kFinalesLiga:
    case E::kClasificacionGlobal:
        // Both ends hold every league: these two are built as in a local game.
        MostrarPasoInfoPremios(recibido.m_ePaso, resultado);
        break;
    case E::kManagersMes:
    case E::kManagersAnio:
    case E::kGoleadoresAnio:
    case E::kPorterosAnio:
        // The award pages over the server's list: a monthly page names the month of its date.
        if (recibido.m_pPremios)
            resultado = MostrarPaginaPremios(recibido.m_ePaso, recibido.m_Fecha.GetMonth(), recibido.m_Fecha.GetYear(),
                                             *recibido.m_pPremios);
        break;
    case E::kJugadoresMes:
    case E::kJugadoresAnio:
        // The players page over the server's list: the month of its date, or the year's (month 0).
        if (recibido.m_pPremios)
            resultado = MostrarJugadoresPremios(
                false, recibido.m_ePaso == E::kJugadoresAnio ? 0 : recibido.m_Fecha.GetMonth(),
                recibido.m_Fecha.GetYear(), *recibido.m_pPremios);
        break;
    default:
        break;
    }
    return resultado;
}

int MostrarPaso(EPasoPremios paso, int mes, int ano)
{
    using E = EPasoPremios;
    int info = PantallasComp::kResultadoSinPantalla;
    if (MostrarPasoInfoPremios(paso, info))
        return info;
    if (paso == E::kJugadoresMes || paso == E::kJugadoresAnio)
        return MostrarJugadoresPremios(paso == E::kJugadoresAnio, mes, ano);
    return MostrarPaginaPremios(paso, mes, ano, {});
}

int MostrarPaginaPremios(EPasoPremios paso, int mes, int ano, const CListaPremios& premios)
{
    using E = EPasoPremios;
    if (paso != E::kManagersMes && paso != E::kManagersAnio && paso != E::kGoleadoresAnio &&
        paso != E::kPorterosAnio)
        return PantallasComp::kResultadoSinPantalla;
    auto* pagina = NuevoObjeto<CPaginaPremios>();
    CGFXKlbMainWnd* principal = CGFXKlbMainWnd::Principal();
    CRORIridow* padre = principal;
    bool creada = false;
    if (paso == E::kGoleadoresAnio)
        creada = pagina->CrearGoleadores(padre, 0, 0, 0, premios);
    else if (paso == E::kPorterosAnio)
        creada = pagina->CrearPorteros(padre, 0, 0, 0, premios);
    else
        creada = pagina->CrearManagers(padre, paso == E::kManagersAnio ? 0 : mes, paso == E::kManagersAnio ? 0 : ano,
                                       0, premios);
    int resultado = PantallasComp::kResultadoSinPantalla;
    try {
        if (creada) {
            pagina->AnotarMostrada();
            resultado = pagina->RunModal();
            pagina->Close();
            if (principal)
                principal->DoUpdate();
        }
    } catch (...) {
        delete pagina;
        throw;
    }
    delete pagina;
    return resultado;
}

}  // namespace PantallasPremiosJuego

void InstalarPantallasPremios()
{
    EnlacePremios().m_pMostrarPaso = &PantallasPremiosJuego::MostrarPaso;
    EnlacePremios().m_pMostrarRecibido = &PantallasPremiosJuego::MostrarRecibido;
    FinalesLigaJuego::Instalar();
    PantallasInfoTemporada::Instalar();
}
