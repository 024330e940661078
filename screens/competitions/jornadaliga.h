// The matchday results page of the leagues that step through numbered matchdays: the matches of one
// matchday with both clubs and, once the whole matchday is played, the scores, under a strip that names
// the league and steps through the season. One page made per league from a table of members.
#pragma once
#include <cstdint>

#include "screens/competitions/clasificacionarg.h"
#include "screens/competitions/clasificacionesp.h"
#include "screens/competitions/clasificacionplantilla.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/competitions/widgets/panelresultados.h"
#include "screens/competitions/widgets/selectores.h"
#include "screens/mapamensajes.h"

// Where a page reads its matchdays, and by which rule it opens.
enum class EFuenteJornada {
    kPlantilla,  // the league base: opens after the last fully played matchday
    kEspana,     // the Spanish calendar: opens on the last matchday dated before today
    kVirtual,    // the world simulator's league: opens after the last fully played matchday
    kArgentina,  // the Argentine first division: the league base's matchdays shown by halves
};

class CPaginaJornadaLiga;

// The Argentine first division's half buttons under its matchday page: Apertura and Clausura.
class CSelectorMitad : public CGFXDialog {
public:
    static constexpr uint32_t kIdApertura = 361, kIdClausura = 362;

    ~CSelectorMitad() override;
    // The 300 x 80 bar at (100, 500) of the screen with both buttons, the Apertura checked.
    bool Crear(CGFXDialog* padre, CPaginaJornadaLiga* pagina);
    // A half button pressed: the other half's first matchday, when the pressed one is not the half shown.
    void CambiarTorneo(CRORIridow* control);
    // The checks of the half shown (only on buttons that exist).
    void Marcar(bool clausura);

    CGFXButtonControl& BotonApertura() { return m_BotonApertura; }
    CGFXButtonControl& BotonClausura() { return m_BotonClausura; }

    GFXW_MAPA_MENSAJES();

private:
    CPaginaJornadaLiga* m_pPagina = nullptr;
    CBotonesTorneoArg m_Imagenes;
    CGFXButtonControl m_BotonApertura, m_BotonClausura;
};

struct CMiembrosJornada {
    int32_t idCompeticion;
    const char* etiqueta;
    const char* const* titulo;  // caption of the strip; null: the league's name in capitals
    int capacidad;              // matches the page shows at most
    EFuenteJornada fuente;
};

class CPaginaJornadaLiga : public CPaginaJornada {
public:
    static constexpr int kMaxPartidos = 11;
    // The panel's colours: scores and names of even and odd rows, the highlighted club and its rival.
    static const uint32_t kColores[CPanelResultadosJornada::kColores];

    explicit CPaginaJornadaLiga(const CMiembrosJornada& miembros);
    ~CPaginaJornadaLiga() override;

    // The group shown of a league played in groups (the Argentine second division), set by its maker.
    void PonerGrupo(uint16_t grupo) { m_nGrupoLiga = grupo; }
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    void PonerJornada(uint32_t jornada) override;

    // The Argentine half shown: the Clausura, or the Apertura; a change shows the half's first matchday.
    bool Clausura() const { return m_bClausura; }
    void MostrarMitad(bool clausura);
    CSelectorMitad& Mitades() { return m_mitades; }

    static const CMiembrosJornada kLigas[21];
    static const CMiembrosJornada* Miembros(int32_t idCompeticion);

    const CMiembrosJornada& GetMiembros() const { return m_miembros; }
    CSelectorJornada& Tira() { return m_tira; }
    CPanelResultadosJornada& Panel() { return m_panel; }
    // The matches shown: as many as the league plays per matchday, at most the capacity.
    int NumPartidos() const { return m_nPartidos; }
    // The matchday the page opens on.
    uint32_t JornadaInicial() const;

protected:
    // Closes the strip with its emblem, the panel and the half buttons (the league's view left).
    void CerrarVistaLiga();

private:
    // The request of the half buttons for the first matchday of the half they set.
    static constexpr uint32_t kPrimeraDeMitad = 255;

    bool LeeLigaBase() const
    {
        return m_miembros.fuente == EFuenteJornada::kPlantilla || m_miembros.fuente == EFuenteJornada::kArgentina;
    }
    // The matchdays the strip steps through: the season's, or half of them for the Argentine halves.
    int RangoTira() const;
    // The season's matchday index of the strip's first matchday: the Clausura starts half a season on.
    int Desplazamiento() const;
    int NumJornadas() const;
    int PartidosPorJornada() const;
    CPartido* Partido(int j, int i) const;

    const CMiembrosJornada& m_miembros;
    uint16_t m_nGrupoLiga = 0;
    CLigaPlantilla m_plantilla;
    CLigaJornadasEsp m_esp;
    CPartido* m_apPartidos[kMaxPartidos] = {};
    int m_nPartidos = 0;
    bool m_bClausura = false;
    CSelectorMitad m_mitades;
    CSelectorJornada m_tira;
    CPanelResultadosJornada m_panel;
};

class CPremierBase;

// The Premier League's results page: its matches date by date, the strip showing the date
// ("d/m/yyyy") and stepping through the distinct match dates; the panel is made again for each date
// with as many rows as the date has matches (at most the page's capacity).
class CPaginaFechasLiga : public CPaginaJornada {
public:
    static constexpr int kMaxPartidos = 11;

    // The strip's caption: the Premier League's unless another league's is given.
    explicit CPaginaFechasLiga(const char* const* titulo = nullptr) : m_ppTitulo(titulo) {}
    ~CPaginaFechasLiga() override;
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    // Date n (1 to the league's number of distinct dates): its matches, with scores for the dates up to
    // the last played one. Any other n, or a date without matches, keeps what is shown.
    void PonerJornada(uint32_t n) override;
    CNXDate FechaJornada(uint32_t n) override;

    CSelectorFecha& Tira() { return m_tira; }
    CPanelResultadosJornada& Panel() { return m_panel; }
    int NumPartidos() const { return m_nPartidos; }

protected:
    // Closes the strip with its emblem and the panel.
    void CerrarVistaFechas();

private:
    const char* const* m_ppTitulo;
    CPremierBase* m_pLiga = nullptr;
    CGFXDialog* m_pPadre = nullptr;
    CPartido* m_apPartidos[kMaxPartidos] = {};
    int m_nPartidos = 0;
    CSelectorFecha m_tira;
    CPanelResultadosJornada m_panel;
};
