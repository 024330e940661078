// CPantallaCompSelector: what the results and standings screens share: the team they are built for,
// their headers and title, and the country and division selector whose flags and divisions they pass on.
#pragma once
#include <cstdint>

#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "app/selectores.h"
#include "platform/lienzo/gfx/control.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CCompeticion;

class CPantallaCompSelector : public CKlbGFXDialog {
public:
    static constexpr uint32_t kIdSelector = 40;
    static constexpr int kLigaVirtual = 6004;

    // The selector's flags and divisions (commands 4500 to 4510 and 4600 to 4623).
    void OnElegirPais(CRORIridow* control);
    void OnElegirDivision(CRORIridow* control);
    // Back: no competition chosen, the screen ends with the back result.
    void OnVolver(CRORIridow* control);

    CControlPaisDiv& Selector() { return m_Selector; }
    uint16_t GetIdEquipo() const { return m_nEquipo; }
    // The competition of the list with that id, or null.
    static CCompeticion* CompeticionListada(int32_t id);
    // The competition and part a chart opens on: from the value (the competition in its upper 16
    // bits, the part in the lower), else the first league holding the team, else competition 0 with
    // the part left as it is.
    static void CompeticionDeValor(int valor, uint16_t equipo, int32_t& competicion, int& grupo);

    GFXW_MAPA_MENSAJES();

protected:
    // Builds the base screen for the team (looked up again by its id, into `registro`), the help page
    // (its virtual form when the virtual league is listed), the font, the team header, the competition
    // caption, the date header and the title. False when the base screen cannot be built.
    bool CrearPantallaComp(CRORIridow* padre, CEquipo* equipo, int idPantalla, const char* ayuda,
                           const char* ayudaVirtual, const char* titulo, CEquipo*& registro);
    // The same with a team; without one the bare screen with its help page and title.
    bool CrearPantallaCompOSinEquipo(CRORIridow* padre, CEquipo* equipo, int idPantalla, const char* ayuda,
                                     const char* titulo, CEquipo*& registro);

    CControlPaisDiv m_Selector;
    CCabeceraOficina m_CabeceraClub;
    uint16_t m_nEquipo = 0;
};
