// KLBWinSecretario, the technical secretary (939): the search criteria over the upper part of the
// screen, and below them the secretary's card with either an invitation (hire one, or choose the
// criteria), the message that a search is under way, or the players the last search found. SEARCH
// hands a new search to the club office, which runs it some weeks later; how many criteria may be
// used depends on the secretary's level.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "club/busquedajugadores.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/edicion.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/squad/klbwinjuveniles.h"
#include "screens/club/transfers/klbwinfichar.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;
struct CEmpleado;

class KLBWinSecretario : public CPantallaJugadoresVenta {
public:
    static constexpr int kIdPantalla = 939;
    static constexpr int kTipoSecretario = CBusquedaJugadores::kTipoEmpleado;
    static constexpr int kFilas = 8;
    static constexpr int kMaxLigas = 24;
    static constexpr uint32_t kIdContratar = 65;
    static constexpr uint32_t kIdBuscar = 301;
    static constexpr uint32_t kIdUltimoAno = 317;
    static constexpr uint32_t kIdNacionales = 325, kIdExtranjeros = 326, kIdLibres = 327;
    static constexpr uint32_t kIdZurdo = 331, kIdDiestro = 332, kIdAmbidiestro = 333;
    static constexpr uint32_t kIdPaisSiguiente = 335, kIdPaisAnterior = 336;
    static constexpr uint32_t kIdRegion = 337, kIdRegionSiguiente = 338, kIdRegionAnterior = 339;
    static constexpr uint32_t kIdNombre = 340;
    static constexpr uint32_t kIdPais = 4500;
    static constexpr uint32_t kIdLiga = 4600;

    // The five criteria stepped with arrows, in the order of their ids (302, 305 ... 314).
    enum ECriterio { kEdad, kMedia, kDemarcacion, kRol, kPrecio, kNumEscalonados };
    static uint32_t IdCasilla(int c) { return 302u + 3u * static_cast<uint32_t>(c); }
    static uint32_t IdSiguiente(int c) { return IdCasilla(c) + 1; }
    static uint32_t IdAnterior(int c) { return IdCasilla(c) + 2; }
    static int Maximo(int c);

    ~KLBWinSecretario() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    // Builds the criteria from the club office's search and the area below them.
    void ConstruirPagina();

    // The weeks a new search takes with a secretary of this level (0: none): 2 to 7 up to level 5,
    // 2 to 4 at 6, 2 or 3 at 7, always 2 from 8, and 2 to 5 without a secretary.
    static int SemanasBusqueda(int nivel);
    // True when a secretary of this level may use the criterion control `id` (a league button other
    // than the club's own counts as 4601); level 0 means no secretary.
    static bool ControlPermitido(uint32_t id, int nivel);

    // ---- what the tests and the walk look at ----
    const CBusquedaJugadores& Copia() const { return m_Copia; }
    CGFXButtonControl& Casilla(int c) { return m_aCasillas[c]; }
    CBotonImagen& Siguiente(int c) { return m_aSiguiente[c]; }
    CBotonImagen& Anterior(int c) { return m_aAnterior[c]; }
    CGFXStaticControl& Valor(int c) { return m_aValores[c]; }
    CGFXButtonControl& Region() { return m_Region; }
    CBotonImagen& RegionSiguiente() { return m_RegionSiguiente; }
    CBotonImagen& RegionAnterior() { return m_RegionAnterior; }
    CGFXStaticControl& ValorRegion() { return m_ValorRegion; }
    CGFXButtonControl& Pais() { return m_Pais; }
    CBotonImagen& PaisSiguiente() { return m_PaisSiguiente; }
    CBotonImagen& PaisAnterior() { return m_PaisAnterior; }
    CGFXStaticControl& ValorPais() { return m_ValorPais; }
    // The flag boxes by id (317, 325, 326, 327, 331, 332, 333, 340); null for another id.
    CGFXButtonControl* Bandera(uint32_t id);
    int NumLigas() const { return m_nLigas; }
    CGFXButtonControl& Liga(int i) { return m_aLigas[i]; }
    uint32_t IdCompeticionLiga(int i) const { return m_anLigas[i]; }
    CGFXEditControl& Nombre() { return m_Nombre; }
    CBotonImagen& Buscar() { return m_Buscar; }
    CGFXStaticControl& Mensaje() { return m_Mensaje; }
    CBotonOpcion& Contratar() { return m_Contratar; }
    CFichaJuvenil& Ficha() { return m_Ficha; }
    CBotonJugadorVenta& Fila(int i) { return m_aFilas[i]; }

    // ---- message handlers ----
    void OnContratarSecretario(CRORIridow* control);
    void OnCasilla(CRORIridow* control);
    void OnSiguiente(CRORIridow* control);
    void OnAnterior(CRORIridow* control);
    void OnBandera(CRORIridow* control);
    void OnPie(CRORIridow* control);
    void OnLiga(CRORIridow* control);
    void OnRegion(CRORIridow* control);
    void OnRegionPaso(CRORIridow* control);
    void OnPais(CRORIridow* control);
    void OnPaisPaso(CRORIridow* control);
    void OnNombre(CRORIridow* control);
    void OnBuscar(CRORIridow* control);

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    uint8_t& Campo(int c);
    // The value label of a stepped criterion, or "" at 255.
    void TextoValor(int c, char* out, size_t tam);
    // The box, arrows and label of a stepped criterion from the working copy.
    void MostrarEscalonado(int c);
    // Stepped criterion `c` one step up or down, between 0 and its maximum; "any" stays as it is, and
    // a number that is no criterion's does nothing.
    void Escalonar(int c, bool subir);
    void MostrarRegion();
    // The country box's present state applied again (after a region change).
    void AplicarPais();
    void MostrarPais();
    int UltimoPais() const;
    bool PaisConNombre(int indice) const;
    int PaisConNombreDesde(int desde, int paso) const;
    void CrearControles();
    void RestringirPorNivel();
    void MostrarCopia();
    void CrearArea();
    void CerrarResultados();
    void MostrarMensaje(const char* texto, int y, bool contratar);
    void LiberarBotonesLiga();
    void Marcar(CGFXButtonControl& b, bool marcado);

    const CEmpleado* m_pSecretario = nullptr;
    CBusquedaJugadores* m_pBusqueda = nullptr;  // the club office's, not owned
    CBusquedaJugadores m_Copia;
    int m_nNivel = 0;  // the secretary's level, 0 without one
    bool m_bResultados = false;

    CGFXButtonControl m_aCasillas[kNumEscalonados];
    CBotonImagen m_aSiguiente[kNumEscalonados], m_aAnterior[kNumEscalonados];
    CGFXStaticControl m_aValores[kNumEscalonados];
    CGFXButtonControl m_Region, m_Pais;
    CBotonImagen m_RegionSiguiente, m_RegionAnterior, m_PaisSiguiente, m_PaisAnterior;
    CGFXStaticControl m_ValorRegion, m_ValorPais;
    CGFXButtonControl m_UltimoAno, m_Nacionales, m_Extranjeros, m_Libres, m_Zurdo, m_Diestro, m_Ambidiestro,
        m_CasillaNombre;
    CGFXButtonControl m_aLigas[kMaxLigas];
    uint32_t m_anLigas[kMaxLigas] = {};
    int m_nLigas = 0;
    CGFXEditControl m_Nombre;
    CBotonImagen m_Buscar;

    CFichaJuvenil m_Ficha;
    CGFXStaticControl m_Mensaje;
    CBotonOpcion m_Contratar;
    CBotonJugadorVenta m_aFilas[kFilas];

    CGFXSurface m_CasOn, m_CasRojo, m_CasInactivo, m_CasAlfa;
    CImagenesBoton m_FleDer, m_FleIzq, m_Bot;
    CGFXSurface m_Dialogo, m_Foto, m_LineaAbajo;
};

