// KLBWinMenuPrincipal, the manager's hub (screens 900 and 911): the club's situation before a match,
// the news bar, the staff tabs, the save and options buttons, the board's entry checks and the way
// on to the match.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "app/textoenlaces.h"
#include "core/equipo.h"
#include "platform/lienzo/gfx/control.h"
#include "screens/club/management/tiraempleado.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CJugador;
struct CEventoNoticia;

// A headline button of the news bar: its picture by state, then its text.
class CBotonTitular : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The hub's news button. It has only its highlighted picture: at rest it shows that picture faded,
// lit while the pointer is over it or it is pressed, so that it stands out over a background that
// draws no newspaper of its own (the caption under it named a button nobody could see).
class CBotonNoticiasHub : public CGFXButtonControl {
public:
    static constexpr int kNivelReposo = 150;
    static constexpr int kNivelDesactivado = 70;
    void PaintWindow(CGFXDrawContext& dc) override;
};

class KLBWinMenuPrincipal : public CKlbGFXDialog {
public:
    static constexpr int kNumTitulares = 8;
    static constexpr uint32_t kIdScroll = 500;
    static constexpr uint32_t kIdGrabar = 912;
    static constexpr uint32_t kIdOpciones = 310373;
    static constexpr uint32_t kIdNoticias = 914;
    // The news article's margin inside its plate, at each side.
    static constexpr int kMargenCuerpo = 4;
    // The faces of the list of headlines and of the caption over the article.
    static constexpr const char* kFuenteTitulares = "helncb10";
    static constexpr const char* kFuenteTituloNoticia = "helcb11";
    static constexpr uint32_t kTipoAvisoBorrado = 1090;
    // The press conference: its button, and the statements 1007 (scandalous),
    // 1008 (moderate) and 1009 (no comment), styles 0 to 2.
    static constexpr uint32_t kIdRuedaPrensa = 1010;
    static constexpr uint32_t kIdPrimeraDeclaracion = 1007;
    static constexpr int kNumDeclaraciones = 3;
    static constexpr uint8_t kDeclaracionHecha = 0x80;  // bit of the manager's press byte
    // Set when the entry checks have dismissed the manager: the hub ends in its run's first turn.
    static constexpr uint32_t kTimerDespedido = 203;

    KLBWinMenuPrincipal() = default;
    ~KLBWinMenuPrincipal() override;

    // The hub for the human manager's club; the value is not used. Always
    // built with the layout of 911. False when the base creation or a picture
    // of the news bar or the notice badge cannot be loaded.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    // The base behaviour, then the board's entry checks.
    void Show() override;
    bool PuedeRefrescar() override { return true; }
    void Refrescar() override {}

    // The picture of the background for a competition id (file name only).
    static const char* ImagenCompeticion(uint32_t competicion);
    // Where the managed club's badge of that size is drawn round a centre: enlarged by the largest
    // whole factor that keeps it within 100 x 120 pixels (its pixels stay square), at least as it is.
    static CRectangulo RectanguloEscudo(const CTamano& escudo, const CPunto& centro);
    // The background picture chosen now.
    const std::string& GetImagenFondo() const { return m_sImagenFondo; }
    CEquipo* GetLocal() const { return m_pLocal; }
    CEquipo* GetVisitante() const { return m_pVisitante; }

    // The news bar, filled for a club.
    void RellenarNoticias(CEquipo* equipo);
    int GetNumNoticias() const { return static_cast<int>(m_aNoticias.size()); }
    const CEventoNoticia* GetNoticia(int i) const { return m_aNoticias[static_cast<size_t>(i)]; }
    CBotonTitular& Titular(int i) { return m_aTitulares[i]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CGFXStaticControl& TituloNoticia() { return m_TituloNoticia; }
    CTextoEnlaces& CuerpoNoticia() { return m_Cuerpo; }
    CTiraEmpleado& Tira(int tipo) { return m_aTiras[tipo]; }
    CGFXButtonControl& BotonGrabar() { return m_Grabar; }
    CGFXButtonControl& BotonOpcionesHub() { return m_Opciones; }
    CGFXButtonControl& BotonNoticias() { return m_Noticias; }
    bool TieneCabeceraPartido() const { return m_Cabecera.IsCreated(); }
    // The last message or notice text shown.
    const std::string& UltimoMensaje() const { return m_sUltimoMensaje; }
    // The invalid line-up's message: the fault, the starters who cannot play by name, each with
    // why, and what to do about it.
    static std::string TextoTitularNoValido(const CEquipo& equipo);
    // Too many foreigners: the competition's rule, the foreign starters by name, and the same
    // question about the automatic line-up.
    static std::string TextoDemasiadosExtranjeros(const CEquipo& equipo, const char* regla);
    static std::string PreguntaAlineacionAutomatica();
    // What keeps the line-up from the current match, as the continue checks it (CEquipo's rule).
    using EFaltaAlineacion = CEquipo::EFaltaAlineacion;
    static constexpr EFaltaAlineacion kAlineacionValida = CEquipo::kAlineacionValida;
    static constexpr EFaltaAlineacion kDemasiadosExtranjeros = CEquipo::kDemasiadosExtranjeros;
    static constexpr EFaltaAlineacion kTitularNoDisponible = CEquipo::kTitularNoDisponible;
    static EFaltaAlineacion FaltaAlineacion(const CEquipo& equipo);
    static std::string MotivoNoJuega(const CJugador& jugador);

    // The board's decision on entry: 0 none, else the notice type shown
    // (1012, 1014 or 1015), or 1 for a dismissal by the coach's mark.
    int MotivoDespido() const;
    void ComprobacionesEntrada();
    // Asked before a dismissal found on entry is carried out, with the club and MotivoDespido's
    // value: false keeps the manager in his job (the walks' build of the game holds it so to play
    // on over several seasons). None is installed in the game: every dismissal goes ahead.
    static bool (*s_pAntesDeDespido)(const CEquipo& equipo, int motivo);

    // ---- the press conference ----
    CGFXButtonControl& BotonRuedaPrensa() { return m_RuedaPrensa; }
    CGFXButtonControl& BotonDeclaracion(int estilo) { return m_aDeclaraciones[estilo]; }
    CGFXStaticControl& EtiquetaDeclaracion(int estilo) { return m_aEtiquetasDeclaracion[estilo]; }
    void OnRuedaPrensa(CRORIridow* control);
    void OnDeclaracion(CRORIridow* control);

    // ---- message handlers ----
    void OnTitular(CRORIridow* control);
    void OnScroll(CRORIridow* control);
    void OnNoticias(CRORIridow* control);
    void OnIrA(CRORIridow* control);
    void OnSeguir(CRORIridow* control);
    void OnOpcionesHub(CRORIridow* control);
    // The save window: the save itself is written when the day has ended.
    void OnGrabar(CRORIridow*);

    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    bool GFXEvChar(unsigned char c, int repeticion) override;

    GFXW_MAPA_MENSAJES();

private:
    void Mensaje(const char* texto);
    // A question with YES and NO: the button's id (GFX_MB_SI, GFX_MB_NO), 0 while messages are off.
    int Pregunta(const char* texto);
    void TextoTitular(CBotonTitular& boton, const CEventoNoticia* evento);
    void PonerTitulo(const char* texto);
    // The title and body of the news `i` in the pane.
    void MostrarNoticia(int i);
    // The first headline pressed and read out, or the words that the club has no news yet.
    void MostrarPrimeraNoticia();
    void MostrarNoticiaAviso(uint32_t tipo);
    void BorrarAvisos1090();
    void CrearRuedaPrensa();
    void CerrarDeclaraciones();
    void ImagenesRuedaPrensa(int estilo, bool normalEncendida);

    CEquipo* m_pLocal = nullptr;
    CEquipo* m_pVisitante = nullptr;
    std::vector<const CEventoNoticia*> m_aNoticias;  // into the news store; valid while the hub is open
    int m_nTitularesCreados = 0;
    CBotonTitular m_aTitulares[kNumTitulares];
    CScrollBarKlb m_Scroll;
    CGFXStaticControl m_TituloNoticia;
    CTextoEnlaces m_Cuerpo;
    CBotonNoticiasHub m_Noticias;
    CGFXStaticControl m_EtiquetaNoticias;
    CGFXButtonControl m_Grabar, m_Opciones;
    CTiraEmpleado m_aTiras[CTiraEmpleado::kNumTiras];
    CCabeceraPlantilla m_Cabecera;
    CCabeceraOficina m_CabeceraClub;
    CGFXSurface m_BarOn, m_BarOff, m_BarAlfa;
    CGFXSurface m_aNavegacion[6], m_Mascara, m_NoticiasOn;
    std::string m_sImagenFondo;
    std::string m_sUltimoMensaje;
    // The press conference: pictures by style (on, off, mask), its button
    // and caption, the three statements and their labels.
    CGFXSurface m_aPrensa[kNumDeclaraciones][3];
    CGFXButtonControl m_RuedaPrensa;
    CGFXStaticControl m_EtiquetaRueda;
    CGFXButtonControl m_aDeclaraciones[kNumDeclaraciones];
    CGFXStaticControl m_aEtiquetasDeclaracion[kNumDeclaraciones];
};

