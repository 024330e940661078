// CVentanaCopaEuropa: the champions' cup results page, one stage at a time under its round header: the
// two qualifying rounds as round lists, the two group stages (four group tables with the two matches of
// the chosen matchday beside each; groups A to D or E to H of the first stage chosen with the selector),
// the quarter-final panels, the semi-finals with the finalists' cards and the final.
#pragma once
#include <cstdint>

#include "competitions/europa/copaeuropa.h"
#include "competitions/idscompeticion.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"
#include "screens/competitions/cups/cabecerajornadas.h"
#include "screens/competitions/cups/paginacopa.h"
#include "screens/competitions/widgets/selectormitades.h"
#include "screens/competitions/widgets/tablagrupos.h"
#include "screens/mapamensajes.h"

class CLiguilla;
class CSelectorGruposEuropa;

// Where a page's group stage is read: its groups, its match records (group g, matchday d of J, match i
// at 2Jg + 2(d - 1) + i), its entrants with the parallel list of tie-break numbers, its group count and
// its matchdays J (two matches each, up to CVentanaResultadosLiguillas::kJornadas).
struct CFuenteLiguilla {
    const CLiguilla* liguilla = nullptr;
    CLista<CPartido>* partidos = nullptr;
    const CLista<uint16_t>* entrantes = nullptr;
    const CLista<uint16_t>* valores = nullptr;
    int grupos = 0;
    int jornadas = 6;

    // The index of match k of group g on matchday d (from 1) in the match records.
    int Indice(int g, int d, int k) const { return 2 * jornadas * g + 2 * (d - 1) + k; }
};

// What the group-stage header and selector ask of their page.
class CPaginaLiguillas {
public:
    // The complete matchdays of group stage `etapa`, counted from the first.
    virtual int JornadasCompletasEtapa(int etapa) = 0;
    // Matchday n of group stage `etapa` in the group view.
    virtual void MostrarJornadaEtapa(int etapa, int n) = 0;
    virtual void MostrarGruposAD() = 0;
    virtual void MostrarGruposEH() = 0;

protected:
    ~CPaginaLiguillas() = default;
};

// The places of a group-stage header's arrows in its two layouts, and its group stages' rounds.
struct CDisposicionCabeceraGrupos {
    CRectangulo anteriorSencilla, siguienteSencilla;
    CRectangulo anteriorGrupos, siguienteGrupos;
    CRectangulo jornadaAnterior, jornadaSiguiente;
    CRectangulo nombreGrupos;  // the round's name in the group layout, between the round arrows
    int rondas[2];  // the rounds of the first and second group stages (-1: none)
};

// The header: the cup's stages as the cups' header steps them; in a group stage it takes its group
// layout (another bar, the round arrows moved) with the matchday text and two more arrows.
class CCabeceraCopaEuropa : public CCabeceraJornadas {
public:
    static constexpr uint32_t kIdJornadaAnterior = 6231, kIdJornadaSiguiente = 6232;
    static const CDisposicionCabeceraGrupos kDisposicionEuropa;

    CCabeceraCopaEuropa(const CConfigCabeceraRondas& config, const CDisposicionCabeceraGrupos& disposicion)
        : CCabeceraJornadas(config), m_disposicion(disposicion)
    {
    }
    void PonerPagina(CPaginaLiguillas* pagina) { m_pCopa = pagina; }

    // The stage as the cups' header shows it; a group stage then opens on its last complete matchday
    // (1 when none is, 6 when all are).
    void SetRonda(int r) override;
    // Matchday n (1 to 6; another value is ignored) of the first or the second group stage: its text,
    // the matchday arrows and the page's view of it.
    void SetJornadaLiguilla1(int n);
    void SetJornadaLiguilla2(int n);
    void JornadaAnterior(CRORIridow* control = nullptr) override;
    void JornadaSiguiente(CRORIridow* control = nullptr) override;

    bool EnGrupos() const { return m_bGrupos; }

    GFXW_MAPA_MENSAJES();

private:
    // The plain layout (stages without matchdays) and the group layout.
    void MontarSencilla();
    bool MontarGrupos();
    void SetJornada(int etapa, int n);
    // The group stage (0, 1) a round shows, or -1.
    int EtapaDeRonda(int r) const;

    CDisposicionCabeceraGrupos m_disposicion;
    CPaginaLiguillas* m_pCopa = nullptr;
    bool m_bGrupos = false;
    CGFXSurface m_barraGrupos, m_barraGruposAlfa;
};

// The first group stage's selector: the groups button that switches between groups A to D and E to H,
// and the eight letters beside the tables (the half on show in large white letters).
class CSelectorGruposEuropa : public CSelectorMitades {
public:
    bool Crear(CRORIridow* padre, CPaginaLiguillas* pagina);
    // Command 6: flag true shows groups E to H, flag false groups A to D; the flag then turns over.
    void CambiarGrupos(CRORIridow* control = nullptr) override;
    void MarcarMitad(bool segunda) { ColorearLetras(segunda, "helncb18", "helcb11"); }

private:
    CPaginaLiguillas* m_pPagina = nullptr;
};

// A cup page with group stages of eight or four groups of four over six matchdays: the four group tables,
// the eight match boxes of the matchday and, in a stage of eight groups, the selector of the half.
class CVentanaResultadosLiguillas : public CVentanaResultadosCopa, public CPaginaLiguillas {
public:
    static constexpr int kJornadas = 6;

    CVentanaResultadosLiguillas(CCabeceraCopaEuropa* cabecera);
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;

    // The boxes show matchday n's matches as they stand, the tables the standings after the last complete
    // matchday up to n (a table that cannot be counted keeps what it showed, and so do those after it).
    void MostrarJornadaEtapa(int etapa, int n) override;
    int JornadasCompletasEtapa(int etapa) override;
    void MostrarGruposAD() override;
    void MostrarGruposEH() override;

    // The complete matchdays of a group stage, counted from the first.
    static int JornadasCompletas(const CFuenteLiguilla& f);
    // The rows of group g after its first n matchdays (n = 0: its clubs in group order with zeros); false
    // when the group is missing or its table is not valid.
    static bool FilasGrupo(const CFuenteLiguilla& f, int g, int n, CDatosFilaGrupo (&filas)[4]);
    // The four tables show groups primero to primero + 3 after their first n matchdays; a table that
    // cannot be counted ends the standings there (it and the tables after it keep what they showed).
    static void PonerTablas(const CFuenteLiguilla& f, int primero, int n, CTablaGrupos (&tablas)[4]);

    int Jornada() const { return m_nJornada; }
    bool SegundaMitad() const { return m_bSegundaMitad; }
    CCabeceraCopaEuropa& CabeceraCopa() { return static_cast<CCabeceraCopaEuropa&>(Cabecera()); }
    CSelectorGruposEuropa& Selector() { return m_selector; }
    CTablaGrupos& Tabla(int i) { return m_aTablas[i & 3]; }
    CCajaPartidoGrupo& CajaGrupo(int i) { return m_aCajasGrupo[i & 7]; }

protected:
    // The page's group stage `etapa`; false when it has none.
    virtual bool Fuente(int etapa, CFuenteLiguilla& f) = 0;
    // The round that shows group stage `etapa`.
    virtual int RondaDeEtapa(int etapa) const = 0;
    // Builds the group view of a stage (the selector with eight groups).
    void ConstruirGrupos(int etapa);
    // The knock-out rounds after the groups, from a round's records: the quarter-finals' four ties
    // (first legs, then second legs) and the semi-finals' four legs with the two finalists.
    void VistaCuartos(CLista<CPartido>& lista);
    void VistaSemifinales(CLista<CPartido>& lista);
    void CerrarPropios() override;
    int PropiosAbiertos() const override;

private:
    int m_nJornada = 1;
    bool m_bSegundaMitad = false;
    CSelectorGruposEuropa m_selector;
    CTablaGrupos m_aTablas[4];
    CCajaPartidoGrupo m_aCajasGrupo[8];
};

class CVentanaCopaEuropa
    : public CPaginaDeCopa<CVentanaResultadosLiguillas, CCopaEuropa, CCopaEuropa::kFaseEspera, IdComp::kCopaEuropa> {
public:
    static const CConfigCabeceraRondas kCabecera;

    CVentanaCopaEuropa();

    void MostrarJornadaLiguilla1(int n) { MostrarJornadaEtapa(0, n); }
    void MostrarJornadaLiguilla2(int n) { MostrarJornadaEtapa(1, n); }
    // The group stages of the cup (etapa 0 the first, 1 the second).
    static CFuenteLiguilla FuenteCopa(CCopaEuropa& copa, int etapa);
    static int JornadasCompletas(CCopaEuropa& copa, int etapa)
    {
        return CVentanaResultadosLiguillas::JornadasCompletas(FuenteCopa(copa, etapa));
    }

    static void Instalar();

protected:
    void ConstruirRonda(int r) override;
    bool Fuente(int etapa, CFuenteLiguilla& f) override;
    int RondaDeEtapa(int etapa) const override;
};
