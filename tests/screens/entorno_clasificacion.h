// Fixture of the standings page tests: the page makers installed, English and French clubs made by hand,
// leagues with their state open to the tests, a champions' cup whose final the test decides, and the
// reading of a page's zone markers as one character per table place.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "../competitions/prueba_comun.h"
#include "competitions/clasificadosporpais.h"
#include "competitions/francia/france1.h"
#include "competitions/francia/france2.h"
#include "competitions/idscompeticion.h"
#include "competitions/inglaterra/divisionesing.h"
#include "competitions/inglaterra/premierleague.h"
#include "competitions/italia/seriea.h"
#include "core/enesimacadena.h"
#include "core/listacompeticiones.h"
#include "core/partido.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "screens/competitions/clasificacioning.h"
#include "screens/competitions/clasificacionplantilla.h"
#include "screens/competitions/instalarpaginas.h"
#include "screens/competitions/ventanaclasificacion.h"
#include "texts/tx_comp.h"

// The Premier League with its calendar open: a test writes a calendar of its own.
class CPremierAbierta : public CPremierLeague {
public:
    struct CFijo {
        uint16_t local, visitante;
        int golesLocal, golesVisitante;
        bool jugado;
        CNXDate fecha;
    };
    // The league's matches become exactly these, in this order.
    void Calendario(const std::vector<CFijo>& partidos)
    {
        const int n = static_cast<int>(partidos.size());
        m_aPartidos.SetSize(n);
        m_aFechasPartido.SetSize(n);
        m_nNumPartidos = n;
        for (int i = 0; i < n; ++i) {
            const CFijo& f = partidos[static_cast<size_t>(i)];
            CPartido& p = m_aPartidos[i];
            p = CPartido();
            p.m_nLocal = f.local;
            p.m_nVisitante = f.visitante;
            p.m_nEstadio = f.local;
            p.m_nGolesLocal = static_cast<uint8_t>(f.golesLocal);
            p.m_nGolesVisitante = static_cast<uint8_t>(f.golesVisitante);
            p.m_bJugado = f.jugado ? 1 : 0;
            m_aFechasPartido[i] = f.fecha;
        }
        m_nNumFechas = -1;
        CalcularSemanas();
    }
};

// A division on the league base or the Italian league base with its calendar and draw numbers open.
template <class Liga>
class CLigaAbierta : public Liga {
public:
    using Liga::m_aAzar;
    using Liga::m_aPartidos;
    using Liga::m_aFechas;
    // Draw numbers falling along the entry order, so that level teams keep that order.
    void SorteoPorEntrada()
    {
        for (int i = 0; i < m_aAzar.GetNum(); ++i)
            m_aAzar[i] = static_cast<uint16_t>(5000 - i);
    }
    // Matchdays [0, hasta) played with every match 0-0.
    void EmpatesHasta(int hasta)
    {
        for (int j = 0; j < hasta; ++j)
            for (int i = 0; i < this->GetPartidosPorJornada(); ++i) {
                CPartido* p = this->Partido(j, i);
                p->m_nGolesLocal = p->m_nGolesVisitante = 0;
                p->m_bJugado = 1;
            }
    }
    // Every match played: the team earlier in the entry order wins 1-0, so the table is the entry order.
    void JugarPorEntrada()
    {
        auto indice = [this](uint16_t t) {
            for (int i = 0; i < this->GetNumEquipos(); ++i)
                if (this->GetEquipoEntrada(i) == t)
                    return i;
            return -1;
        };
        for (CPartido& p : m_aPartidos) {
            const bool gana = indice(p.m_nLocal) < indice(p.m_nVisitante);
            p.m_nGolesLocal = gana ? 1 : 0;
            p.m_nGolesVisitante = gana ? 0 : 1;
            p.m_bJugado = 1;
        }
    }
    // The match of the team in matchday j, written from the team's side, at the given ground.
    CPartido* Resultado(int j, uint16_t equipo, int propios, int ajenos, uint16_t estadio)
    {
        for (int i = 0; i < this->GetPartidosPorJornada(); ++i) {
            CPartido* p = this->Partido(j, i);
            if (p->m_nLocal != equipo && p->m_nVisitante != equipo)
                continue;
            const bool local = p->m_nLocal == equipo;
            p->m_nGolesLocal = static_cast<uint8_t>(local ? propios : ajenos);
            p->m_nGolesVisitante = static_cast<uint8_t>(local ? ajenos : propios);
            p->m_bJugado = 1;
            p->m_nEstadio = estadio;
            return p;
        }
        return nullptr;
    }
    // The rival of the team in matchday j (0 when it does not play).
    uint16_t Rival(int j, uint16_t equipo)
    {
        for (int i = 0; i < this->GetPartidosPorJornada(); ++i) {
            CPartido* p = this->Partido(j, i);
            if (p->m_nLocal == equipo)
                return p->m_nVisitante;
            if (p->m_nVisitante == equipo)
                return p->m_nLocal;
        }
        return 0;
    }
};

// The champions' cup as far as the pages look at it: its champion and whether its final is decided.
class CCopaEuropaPrueba : public CCompeticionFalsa, public CConFinalEuropa {
public:
    CCopaEuropaPrueba() : CCompeticionFalsa(IdComp::kCopaEuropa) {}
    bool FinalJugada() override { return m_bFinal; }
    uint16_t GetCampeon() override { return m_nCampeonCopa; }
    bool m_bFinal = false;
    uint16_t m_nCampeonCopa = 0;
};

class PruebaClasificacion : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        for (const uint16_t* l : {CPremierLeague::kEquiposIniciales, CFirstDivision::kEquiposIniciales,
                                  CSecondDivision::kEquiposIniciales, CThirdDivision::kEquiposIniciales}) {
            const int n = l == CPremierLeague::kEquiposIniciales ? CPremierLeague::kNumEquipos : CDivisionIng::kNumEquipos;
            for (int i = 0; i < n; ++i)
                m_Fuente.Anadir(l[i]).pais = 30;
        }
        ClubesNumerados(CFrance1::kEquiposDefecto, 24);
        ClubesNumerados(CFrance2::kEquiposDefecto, 24);
        ClubesNumerados(CSerieA::kEquiposDefecto, 36);
        InstalarPaginasCompeticion();
    }
    void TearDown() override
    {
        for (CPaginaBase* p : m_aPaginas)
            LiberarPagina(p);
        if (CContextoJuego::m_pCompeticiones)
            CContextoJuego::m_pCompeticiones->BorrarTodas();
        PruebaPantallas::TearDown();
    }
    // The champions' cup put into the game's list (owned by the list).
    CCopaEuropaPrueba& CopaEuropa()
    {
        auto* copa = new CCopaEuropaPrueba();
        CContextoJuego::m_pCompeticiones->m_aCompeticiones.Anadir(copa);
        CContextoJuego::m_pCompeticiones->m_aCargadas.Anadir(0);
        return *copa;
    }
    void Hoy(const CNXDate& fecha) { *CContextoJuego::m_pFechaActual = fecha; }
    // The league's standings page `grupo` from its own maker, freed at the case's end and created on
    // the test screen; null when either fails or the page is not a `Pagina`.
    template <class Pagina>
    Pagina* PaginaCreada(CCompeticion& liga, int grupo = 0)
    {
        CPaginaBase* base = liga.CrearPaginaClasificacion(grupo);
        if (base)
            m_aPaginas.push_back(base);
        auto* p = dynamic_cast<Pagina*>(base);
        return p && p->Crear(&m_Pantalla, &liga, 0, 0) ? p : nullptr;
    }
    // A club "CLUB <id>" of the country `pais` for each id of `ids`.
    template <class Ids>
    void ClubesNumerados(const Ids& ids, uint16_t pais)
    {
        for (uint16_t t : ids)
            m_Fuente.Anadir(t, 20000, "CLUB " + std::to_string(t)).pais = pais;
    }
    void ClubesNumerados(std::initializer_list<uint16_t> ids, uint16_t pais)
    {
        ClubesNumerados<std::initializer_list<uint16_t>>(ids, pais);
    }

    CFuenteEquiposPrueba m_Fuente;
    std::vector<CPaginaBase*> m_aPaginas;  // the pages a case made, freed at its end
};

// The markers of a page as one character per place (from place 1): '.' none, 'C' the Champions League
// text and icon, 'c' the UEFA text with the Champions League icon, 'U' UEFA, 'D' relegation, 'A' promotion,
// 'S' the promotion-race text, 'P' play-offs, 'R' play-offs beside the relegation places, 'L' the
// promotion group's short name; lower case for a static control (upper case: a button).
template <class Control>
void LeerMarcador(std::string& s, Control& m, const CGFXSurface* const iconos[kNumIconosZona], bool estatico)
{
    if (!m.IsCreated())
        return;
    const int puesto = m.GetRect().top / 17;
    if (m.GetRect().left != 5 || m.GetRect().Width() != 81 || m.GetRect().Height() != 18 || m.GetRect().top % 17 != 0 ||
        puesto < 1 || puesto > static_cast<int>(s.size())) {
        s += "?";
        return;
    }
    const CGFXSurface* icono = m.GetImage(0);
    const char* t = m.GetText();
    const struct {
        const char* texto;
        int icono;
        char letra;
    } marcas[] = {{tx_comp::TX_CEUROPA_SHORTNAME, kIconoCEuropa, 'C'},
                  {tx_comp::TX_CUEFA_SHORTNAME, kIconoCEuropa, 'c'},
                  {tx_comp::TX_CUEFA_SHORTNAME, kIconoUEFA, 'U'},
                  {tx_comp::TX_DESCIENDE, kIconoDesciende, 'D'},
                  {tx_comp::TX_ASCIENDE, kIconoAscenso, 'A'},
                  {tx_comp::TX_ASCENSO, kIconoAscenso, 'S'},
                  {tx_comp::TX_PLAYOFFS_MAYS, kIconoAscenso, 'P'},
                  {tx_comp::TX_PLAYOFFS_MAYS, kIconoDesciende, 'R'},
                  {EnesimaCadena(tx_comp::TX_LIGA_ASCENSO, 1), kIconoAscenso, 'L'}};
    char c = '?';
    for (const auto& k : marcas)
        if (!std::strcmp(t, k.texto) && icono == iconos[k.icono]) {
            c = k.letra;
            break;
        }
    if (estatico && c != '?')
        c = static_cast<char>(c - 'A' + 'a');
    char& hueco = s[static_cast<size_t>(puesto - 1)];
    hueco = hueco == '.' ? c : '!';  // two markers on one place
}

// The page's zone icons, in the order of EIconoZona.
template <class Pagina>
std::array<const CGFXSurface*, kNumIconosZona> IconosZona(Pagina& p)
{
    std::array<const CGFXSurface*, kNumIconosZona> iconos{};
    for (int i = 0; i < kNumIconosZona; ++i)
        iconos[static_cast<size_t>(i)] = p.Icono(static_cast<EIconoZona>(i));
    return iconos;
}

// The markers of a page whose markers are its kMaxMarcadores buttons (the English and the Spanish
// tables).
template <class Pagina>
std::string MarcadoresDe(Pagina& p, int puestos)
{
    std::string s(static_cast<size_t>(puestos), '.');
    const auto iconos = IconosZona(p);
    for (int i = 0; i < Pagina::kMaxMarcadores; ++i)
        LeerMarcador(s, p.Marcador(i), iconos.data(), false);
    return s;
}

inline std::string MarcadoresDe(CPaginaClasificacionPlantilla& p, int puestos)
{
    std::string s(static_cast<size_t>(puestos), '.');
    const auto iconos = IconosZona(p);
    for (int i = 0; i < CPaginaClasificacionPlantilla::kNumBotones; ++i)
        LeerMarcador(s, p.Boton(i), iconos.data(), false);
    for (int i = 0; i < CPaginaClasificacionPlantilla::kNumEstaticos; ++i)
        LeerMarcador(s, p.Estatico(i), iconos.data(), true);
    return s;
}

// What a statistics popup showed while it ran.
struct CVistaPopup {
    bool abierto = false;
    std::vector<const CPartido*> partidos;
    std::vector<int32_t> jornadas;
    std::string titulo, pie, equipo;
    int filasLlenas = 0;
};

// Runs `abrir` (a click that may open the popup) inside a modal run of `pantalla`; a popup that opens
// is handed to `enPopup` (which may end the popup's run itself, with a throw) and then closed with a click
// on its back button. Gives the screen's result: 777 when the screen went on.
template <class FnPopup, class Fn>
int EjecutarConPopup(CGFXDialog& pantalla, FnPopup enPopup, Fn abrir)
{
    CGFXGuion fuera;
    fuera.Accion([&] {
        CGFXGuion pasos;
        pasos.Accion([&] {
            auto* v = dynamic_cast<CVentanaClasificacion*>(CRORIridow::modalWindow);
            if (!v)
                return;
            enPopup(*v);
            GFXPostClick(&v->BotonVolver());
        });
        pasos.Encolar();
        abrir();
    });
    fuera.Terminar(777);
    return fuera.EjecutarModal(pantalla);
}

// EjecutarConPopup with a popup that opens read into `vista`.
template <class Fn>
int EjecutarEstadisticas(CGFXDialog& pantalla, CVistaPopup& vista, Fn abrir)
{
    return EjecutarConPopup(
        pantalla,
        [&](CVentanaClasificacion& v) {
            vista.abierto = true;
            for (int i = 0; i < v.NumPartidos(); ++i) {
                vista.partidos.push_back(v.Partido(i));
                vista.jornadas.push_back(v.Jornada(i));
            }
            vista.titulo = v.TextoEncabezado().GetText();
            vista.pie = v.TextoPie().GetText();
            vista.equipo = v.TextoEquipo().GetText();
            for (int r = 0; r < CVentanaClasificacion::kFilas; ++r)
                if (v.Fila(r).m_pPartido)
                    ++vista.filasLlenas;
        },
        abrir);
}
