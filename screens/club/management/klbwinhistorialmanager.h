// KLBWinHistorialManager, the manager history screen (935): one row per club the human manager of
// the user's club has left (the season he left it) and a last row for his current club and season,
// built when the screen opens; below, the competitions of the chosen season, or of every season
// with TOTALES, with their matches, goals and the round or place reached. It only reads the
// manager's history, from copies it releases when it closes.
#pragma once
#include <cstdint>
#include <vector>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "core/temporadamanager.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CCompeticion;
class CEquipo;
class CManager;

// A competition of the lower list: its id and the competition itself.
struct CCompeticionHistorial {
    int32_t m_nId = 0;
    CCompeticion* m_pCompeticion = nullptr;
};

// The order of the lower list: international competitions first, then by ascending country code,
// within a country the higher level byte first; equal keys by id.
bool AntesEnHistorial(const CCompeticion& a, const CCompeticion& b);

// The competitions shown for the entries: with one entry and a competition starting in that
// entry's year, the leagues its club plays, the cups of its club's league country and every
// international cup; otherwise the competitions the entries hold a record of. 7000 and 8000 to
// 8002 are never listed; each competition once, in the order above.
std::vector<CCompeticionHistorial> CompeticionesHistorial(const CTemporadaManager* entradas, int k);

// A season row: its entry (none: disabled, drawn dimmed), its picture, and the picture while
// checked or under the pointer.
class CFilaTemporadaHistorial : public CBotonCasilla {
public:
    void Poner(const CTemporadaManager* entrada) { m_pEntrada = entrada; }
    const CTemporadaManager* GetEntrada() const { return m_pEntrada; }
    void PonerImagenes(const CGFXSurface* normal, const CGFXSurface* marcada, const CGFXSurface* mascara)
    {
        m_pNormal = normal;
        m_pMarcada = marcada;
        m_pMascara = mascara;
    }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CTemporadaManager* m_pEntrada = nullptr;
    const CGFXSurface* m_pNormal = nullptr;
    const CGFXSurface* m_pMarcada = nullptr;
    const CGFXSurface* m_pMascara = nullptr;
};

// A competition row: the texts and figures it shows (played 0xFFFF: an empty row).
class CFilaCompeticionHistorial : public CRORIridow {
public:
    static constexpr uint32_t kVacia = 0xFFFF;

    void Vaciar();
    // The competition's name, or its short name (`corto`) where the name would need a face narrower
    // than the condensed one to fit the column.
    void Poner(const char* nombre, const char* posicion, uint32_t jugados, uint32_t ganados, uint32_t empatados,
               uint32_t perdidos, uint32_t favor, uint32_t contra, bool internacional, const char* corto = nullptr);
    bool EstaVacia() const { return m_nJugados == kVacia; }
    // The name the row shows.
    const char* Nombre() const { return m_szNombre; }
    // The width of the name's column, in pixels.
    static constexpr int kAnchoNombre = 128;
    void PonerImagenes(const CGFXSurface* imagen, const CGFXSurface* mascara)
    {
        m_pImagen = imagen;
        m_pMascara = mascara;
    }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    char m_szNombre[64] = {};
    char m_szPosicion[64] = {};
    uint32_t m_nJugados = kVacia, m_nGanados = 0, m_nEmpatados = 0, m_nPerdidos = 0, m_nFavor = 0, m_nContra = 0;
    bool m_bInternacional = false;
    const CGFXSurface* m_pImagen = nullptr;
    const CGFXSurface* m_pMascara = nullptr;
};

class KLBWinHistorialManager : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 935;
    static constexpr int kFilasTemporada = 13;
    static constexpr int kFilasCompeticion = 10;
    static constexpr uint32_t kIdTotales = 101;
    static constexpr uint32_t kIdPrimeraTemporada = 200;
    static constexpr uint32_t kIdScrollTemporadas = 320;
    static constexpr uint32_t kIdScrollCompeticiones = 1550;

    ~KLBWinHistorialManager() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    void OnTotales(CRORIridow* control);
    void OnTemporada(CRORIridow* control);
    void OnScrollTemporadas(CRORIridow* control);
    void OnScrollCompeticiones(CRORIridow* control);

    int GetNumEntradas() const { return static_cast<int>(m_aEntradas.size()); }
    const CTemporadaManager& Entrada(int i) const { return m_aEntradas[static_cast<size_t>(i)]; }
    int GetPosicionTemporadas() const { return m_nPosicionTemporadas; }
    const std::vector<CCompeticionHistorial>& Competiciones() const { return m_aCompeticiones; }
    CFilaTemporadaHistorial& FilaTemporada(int i) { return m_aFilasTemporada[i]; }
    CFilaCompeticionHistorial& FilaCompeticion(int h) { return m_aFilasCompeticion[h]; }
    CScrollBarKlb& ScrollTemporadas() { return m_ScrollTemporadas; }
    CScrollBarKlb& ScrollCompeticiones() { return m_ScrollCompeticiones; }
    bool TieneTotales() const { return m_Totales.IsCreated(); }
    CBotonCasilla& Totales() { return m_Totales; }

    GFXW_MAPA_MENSAJES();

private:
    void CargarImagenes();
    void MostrarTemporadas();
    // The lower list from entries [primera, primera + k), or empty (k = 0); scroll bar and rows follow.
    void ConstruirLista(int primera, int k);
    void LlenarFilasCompeticion();
    int PosicionCompeticiones() const;

    const CManager* m_pManager = nullptr;
    std::vector<CTemporadaManager> m_aEntradas;
    int m_nPosicionTemporadas = 0;
    std::vector<CCompeticionHistorial> m_aCompeticiones;
    int m_nPrimeraLista = 0, m_nEntradasLista = 0;  // the entries the lower list was built from

    CFilaTemporadaHistorial m_aFilasTemporada[kFilasTemporada];
    CFilaCompeticionHistorial m_aFilasCompeticion[kFilasCompeticion];
    CScrollBarKlb m_ScrollTemporadas, m_ScrollCompeticiones;
    CBotonCasilla m_Totales;
    CCabeceraOficina m_Cabeceras;
    CGFXSurface m_ArribaA, m_ArribaAOn, m_ArribaAAlfa, m_CentroA, m_CentroAOn, m_AbajoA, m_AbajoAOn, m_AbajoAAlfa;
    CGFXSurface m_ArribaB, m_ArribaBAlfa, m_CentroB, m_AbajoB, m_AbajoBAlfa;
    CImagenesBoton m_Bot;
};

