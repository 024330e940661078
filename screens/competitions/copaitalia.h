// CVentanaCopaItalia: the Italian cup's results page, one stage at a time under its round header: the
// group stage (four group tables with their two matches of the matchday, groups A to D or E to H chosen
// with a toggle, the matchday with two more arrows of the header), the first and second rounds' lists,
// the quarter-final panels, the semi-finals with the finalists and the final over two legs.
#pragma once
#include <cstdint>

#include "core/partido.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "screens/competitions/cups/cabecerajornadas.h"
#include "screens/competitions/cups/paginacopa.h"
#include "screens/competitions/pages/copaeuropa.h"
#include "screens/competitions/widgets/selectormitades.h"
#include "screens/competitions/widgets/tablagrupos.h"
#include "screens/mapamensajes.h"

class CCoppaItalia;
class CVentanaCopaItalia;

// The header: the cup's rounds as the cups' header steps them, and in the group stage the matchday
// with its two arrows (commands 1 and 2).
class CCabeceraCopaItalia : public CCabeceraJornadas {
public:
    static constexpr uint32_t kIdJornadaAnterior = 1, kIdJornadaSiguiente = 2;

    using CCabeceraJornadas::CCabeceraJornadas;
    void PonerCopa(CVentanaCopaItalia* pagina) { m_pCopa = pagina; }
    // The round as the cups' header shows it; the group stage then shows its last complete matchday.
    void SetRonda(int r) override;
    // Matchday n (1 to 3) of the group stage: its text, its arrows and the page's view.
    void SetJornada(int n);
    void JornadaAnterior(CRORIridow* control = nullptr) override;
    void JornadaSiguiente(CRORIridow* control = nullptr) override;

    GFXW_MAPA_MENSAJES();

private:
    // The matchday's text and arrows, made with the header's first round.
    bool CrearJornadas();
    void MostrarJornadas(bool visibles);

    CVentanaCopaItalia* m_pCopa = nullptr;
};

// The toggle between groups A to D and E to H, with the eight letters beside the tables.
class CSelectorGrupos : public CSelectorMitades {
public:
    bool Crear(CRORIridow* padre, CVentanaCopaItalia* pagina);
    void CambiarGrupos(CRORIridow* control = nullptr) override;
    // The letters of the half shown white, the others grey.
    void MarcarMitad(int mitad) { ColorearLetras(mitad != 0, nullptr, nullptr); }

private:
    CVentanaCopaItalia* m_pPagina = nullptr;
};

class CVentanaCopaItalia : public CVentanaResultadosCopa {
public:
    static const CConfigCabeceraRondas kCabecera;
    static constexpr int kJornadas = 3;

    CVentanaCopaItalia();
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;

    // Matchday n of the group stage: the tables count the complete matchdays up to n; the matches of a
    // matchday not yet complete show without their result.
    void MostrarJornada(int n);
    // Groups A to D (0) or E to H (1).
    void MostrarMitad(int mitad);
    // The complete matchdays of the group stage, from the first.
    int JornadasJugadas() const;

    int Jornada() const { return m_nJornada; }
    int Mitad() const { return m_nMitad; }
    CCabeceraCopaItalia& CabeceraCopa() { return static_cast<CCabeceraCopaItalia&>(Cabecera()); }
    CSelectorGrupos& Selector() { return m_selector; }
    CTablaGrupos& Tabla(int i) { return m_aTablas[i & 3]; }
    CCajaPartidoGrupo& CajaGrupo(int i) { return m_aCajasGrupo[i & 7]; }

    static void Instalar();

protected:
    bool TomarCopa(CCompeticion* competicion) override;
    int Fase() const override;
    int FaseInactiva() const override;
    void ConstruirRonda(int r) override;
    void CerrarPropios() override;
    int PropiosAbiertos() const override;

private:
    // The group stage as the group-stage pages count it (none without the cup).
    CFuenteLiguilla FuenteGrupos() const;

    CCoppaItalia* m_pCopa = nullptr;
    int m_nJornada = 1;
    int m_nMitad = 0;
    CSelectorGrupos m_selector;
    CTablaGrupos m_aTablas[4];
    CCajaPartidoGrupo m_aCajasGrupo[8];
    CPartido m_aCopias[8];
};
