// The matchday results page of the leagues that step through numbered matchdays: the matches of one
// matchday with both clubs and, once the whole matchday is played, the scores, under a strip that names
// the league and steps through the season. One page made per league from a table of members.
#pragma once
#include <cstdint>

#include "screens/competitions/clasificacionesp.h"
#include "screens/competitions/clasificacionplantilla.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/competitions/widgets/panelresultados.h"
#include "screens/competitions/widgets/selectores.h"

// Where a page reads its matchdays, and by which rule it opens.
enum class EFuenteJornada {
    kPlantilla,  // the league base: opens after the last fully played matchday
    kEspana,     // the Spanish calendar: opens on the last matchday dated before today
    kVirtual,    // the world simulator's league: opens after the last fully played matchday
};

struct CMiembrosJornada {
    int32_t idCompeticion;
    const char* etiqueta;
    const char* const* titulo;  // caption of the strip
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

    static const CMiembrosJornada kLigas[12];
    static const CMiembrosJornada* Miembros(int32_t idCompeticion);

    const CMiembrosJornada& GetMiembros() const { return m_miembros; }
    CSelectorJornada& Tira() { return m_tira; }
    CPanelResultadosJornada& Panel() { return m_panel; }
    // The matches shown: as many as the league plays per matchday, at most the capacity.
    int NumPartidos() const { return m_nPartidos; }
    // The matchday the page opens on.
    uint32_t JornadaInicial() const;

private:
    int NumJornadas() const;
    int PartidosPorJornada() const;
    CPartido* Partido(int j, int i) const;

    const CMiembrosJornada& m_miembros;
    uint16_t m_nGrupoLiga = 0;
    CLigaPlantilla m_plantilla;
    CLigaJornadasEsp m_esp;
    CPartido* m_apPartidos[kMaxPartidos] = {};
    int m_nPartidos = 0;
    CSelectorJornada m_tira;
    CPanelResultadosJornada m_panel;
};
