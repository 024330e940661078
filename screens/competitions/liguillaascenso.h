// CVentanaLiguillaAscenso: the page of the promotion groups of the Spanish second division B (four groups,
// all in view) and third division (seventeen, four in view, chosen with a scroll bar). Each group is a
// table with its two matches of the matchday beside it; a header steps between the matchdays played. The
// page keeps every group's rows and matches of the matchday shown; the groups in view are drawn from them.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/competitions/widgets/selectores.h"
#include "screens/competitions/widgets/tablagrupos.h"
#include "screens/mapamensajes.h"

class CLigaGruposEsp;
class CVentanaLiguillaAscenso;

// The matchday header: the title, "Matchday n" and the two arrows, from matchday 1 to the last one
// played when the page opened.
class CCabeceraLiguillaAscenso : public CSelectorBase {
public:
    bool Crear(CRORIridow* padre, int x, int y, CVentanaLiguillaAscenso* pagina, const char* titulo);
    // Shows matchday n (the page too); a matchday outside 1 to the last one is ignored.
    void SetJornada(int n);
    void PonerUltima(int n) { m_nMaximo = static_cast<uint32_t>(n < 1 ? 1 : n); }
    CGFXStaticControl& Titulo() { return m_titulo; }

protected:
    void TextoValor(uint32_t v, char* texto, int tam) override;
    void AvisarPagina(uint32_t v) override;

private:
    CVentanaLiguillaAscenso* m_pPagina = nullptr;
};

// The third division's scroll bar over the seventeen groups.
class CDesplazadorGrupos : public CGFXDialog {
public:
    static constexpr uint32_t kIdBarra = 310373;
    GFXW_MAPA_MENSAJES();

    bool Crear(CRORIridow* padre, const CRectangulo& rc, CVentanaLiguillaAscenso* pagina);
    // The bar's notifications: the page's first group in view follows the bar.
    void Desplazar(CRORIridow* control);
    CScrollBarKlb& Barra() { return m_barra; }

private:
    CScrollBarKlb m_barra;
    CVentanaLiguillaAscenso* m_pPagina = nullptr;
};

// The third division's tables name their place in the display order: A1 to D4, then E.
class CTablaGruposAscenso : public CTablaGrupos {
public:
    void NombreGrupo(char* buffer, int tam, int grupo) override;
};

class CVentanaLiguillaAscenso : public CPaginaResultadosBase {
public:
    static constexpr int kEnVista = 4;
    static constexpr int kMaxGrupos = 17;
    static constexpr int kJornadas = 6;
    // The third division's display order: the promotion group shown at each place.
    static const int kOrden3A[kMaxGrupos];

    // The page of the second division B (false) or of the third division (true).
    explicit CVentanaLiguillaAscenso(bool tercera);
    ~CVentanaLiguillaAscenso() override;

    // Whether the league's promotion groups are formed.
    bool PuedeAbrir(CGFXDialog* padre, CCompeticion* competicion) override;
    // False for a league that is not the page's division, or when the header (or the scroll bar) cannot
    // be made. Opens on the last complete matchday (1 when none is).
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    CCompeticion* GetCompeticion() override;

    // Matchday n of every group: the tables count the complete matchdays up to n, the boxes show the
    // matchday's matches (goals 0 for a matchday not yet complete).
    void MostrarJornada(int n);
    // The four groups from place `primero` of the display order (0 to the last place that fills four).
    void MostrarGrupos(int primero);

    // Complete matchdays from the first, over every promotion group of the league.
    static int JornadasJugadas(CLigaGruposEsp& liga);

    int Jornada() const { return m_nJornada; }
    int Primero() const { return m_nPrimero; }
    int NumGrupos() const { return m_nGrupos; }
    int GrupoEnLugar(int lugar) const;
    CCabeceraLiguillaAscenso& Cabecera() { return m_cabecera; }
    CDesplazadorGrupos& Desplazador() { return m_desplazador; }
    CTablaGrupos& Tabla(int i);
    CCajaPartidoGrupo& Caja(int i) { return m_aCajas[i & 7]; }
    const CDatosFilaGrupo& FilaGuardada(int g, int i) const { return m_aFilas[g][i & 3]; }

private:
    // The rows of one group at matchday n (p complete); false when its table cannot be counted.
    bool CalcularGrupo(int g, int n, int p);
    void Cerrar();

    const bool m_bTercera;
    CLigaGruposEsp* m_pLiga = nullptr;
    CCompeticion* m_pCompeticion = nullptr;
    int m_nJornada = 1;
    int m_nPrimero = 0;
    int m_nGrupos = 0;
    uint16_t m_nModo = 0;
    uint16_t m_nEquipo = 0;
    CCabeceraLiguillaAscenso m_cabecera;
    CDesplazadorGrupos m_desplazador;
    CTablaGrupos m_aTablas[kEnVista];
    CTablaGruposAscenso m_aTablasAscenso[kEnVista];
    CCajaPartidoGrupo m_aCajas[2 * kEnVista];
    CDatosFilaGrupo m_aFilas[kMaxGrupos][4];
    CPartido m_aPartidos[kMaxGrupos][2];
};
