// KLBWinJuveniles, the youth players screen (941): the youth scout's and the youth coach's cards,
// the scout's search (six criteria by his level, BUSCAR, the players found once it is done) and the
// club's youth players with the affiliate's squad, each with its promote (P) or train (E) button.
// CFichaJuvenil is a staff member's card (photo, name, wage, level), which the transfer screens
// use too.
#pragma once

#include <cstdint>
#include <string>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/transfers/botonjugador.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CBusquedaJuveniles;
class CCompeticion;
class CEquipo;
class CJugador;
struct CEmpleado;

// A staff member's card, 80 x 130: photo (the window's image), name, wage and level.
// A staff member's name for the `ancho` pixels under his photo, in the largest of the card's faces
// it fits (`fuente`): whole, or, too long for the narrowest, his first name's initial before the
// rest ("F. Carrales").
std::string NombreEnFicha(const char* nombre, int ancho, const char*& fuente);

class CFichaJuvenil : public CRORIridow {
public:
    int Crear(CRORIridow* padre, int x, int y, const CEmpleado* miembro);
    const CEmpleado* GetMiembro() const { return m_pMiembro; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CEmpleado* m_pMiembro = nullptr;
};

// A youth row: flag, name, offers mark, the values of the column view, average, role, wage and
// contract years.
class CFilaJuvenil : public CGFXButtonJugador {
public:
    static CGFXSurface s_Ofertas, s_OfertasAlfa;
    // The name's box, and where the money icon stands in it: a name beside the icon ends before it.
    static constexpr int kXNombre = 23, kFinNombre = 120, kXIconoOfertas = 99;
    void PaintWindow(CGFXDrawContext& dc) override;
};

// A row of the players the scout found: flag, name, average, role, wage and age.
class CFilaJugadorEncontrado : public CGFXButtonJugador {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The frame below the search panel: the search under way, or a text.
class CMarcoBusqueda : public CRORIridow {
public:
    void Poner(const CBusquedaJuveniles* busqueda) { m_pBusqueda = busqueda; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CBusquedaJuveniles* m_pBusqueda = nullptr;
};

class KLBWinJuveniles;

// The scout's search panel: six criteria, enabled by the scout's level, and BUSCAR.
class CPanelBusquedaJuveniles : public CGFXDialog {
public:
    static constexpr uint32_t kIdPrimerCriterio = 400;
    static constexpr uint32_t kIdBuscar = 302;

    void Crear(KLBWinJuveniles* pantalla, CEquipo* club);
    // The criteria a scout of this level may search (bit k for criterion k); none without a scout.
    static unsigned CriteriosNivel(int nivel);
    CGFXButtonControl& Criterio(int k) { return m_aCriterios[k]; }
    CBotonOpcion& Buscar() { return m_Buscar; }
    const bool* Criterios() const { return m_abCriterios; }
    int NivelOjeador() const { return m_nNivel; }

    void OnCriterio(CRORIridow* control);
    void OnBuscar(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    KLBWinJuveniles* m_pPantalla = nullptr;
    int m_nNivel = -1;  // the scout's level, -1 without one
    bool m_abCriterios[6] = {};
    CGFXButtonControl m_aCriterios[6];
    CBotonOpcion m_Buscar;
    CGFXSurface m_On, m_Rojo, m_Inactivo, m_Alfa;
    CImagenesBoton m_Bot;
};

class KLBWinJuveniles : public CKlbGFXDialogListas {
public:
    static constexpr int kIdPantalla = 941;
    static constexpr int kFilasJuveniles = 8;
    static constexpr int kFilasEncontrados = 6;
    static constexpr uint32_t kIdEncontrado = 100, kIdJuvenil = 120, kIdAccion = 140;
    static constexpr uint32_t kIdScrollEncontrados = 300, kIdScrollJuveniles = 301;
    static constexpr uint32_t kIdParametros = 303, kIdCalificacion = 304;

    ~KLBWinJuveniles() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void ActualizarVista() override { RefrescarBotones(); }

    // The weeks a new search of a scout of this level takes: 2 to 15.
    static int SemanasBusqueda(int nivel);

    void RefrescarBotones();
    // Starts a new search with the panel's criteria (after asking when one exists).
    void OnBuscar(CRORIridow* control);
    void OnFichaEncontrado(CRORIridow* control);
    void OnFichaJuvenil(CRORIridow* control);
    void OnPromocionar(CRORIridow* control);
    void OnVistaFilas(CRORIridow* control);
    void OnScrollJuveniles(CRORIridow* control);
    void OnScrollEncontrados(CRORIridow* control);

    CFilaJuvenil& Fila(int i) { return m_aFilas[i]; }
    CBotonOpcion& Accion(int i) { return m_aAcciones[i]; }
    CFilaJugadorEncontrado& Encontrado(int i) { return m_aEncontrados[i]; }
    CPanelBusquedaJuveniles& Panel() { return m_Panel; }
    CMarcoBusqueda& Marco() { return m_Marco; }
    CScrollBarKlb& ScrollJuveniles() { return m_ScrollJuveniles; }
    CScrollBarKlb& ScrollEncontrados() { return m_ScrollEncontrados; }
    CFichaJuvenil& FichaOjeador() { return m_FichaOjeador; }
    CFichaJuvenil& FichaEntrenador() { return m_FichaEntrenador; }
    CGFXStaticControl& TituloPlantilla() { return m_PlantillaJovenes; }

    GFXW_MAPA_MENSAJES();

private:
    // Sets the youth rows' scroll bar for the rows listed.
    void AjustarScrollJuveniles();
    void CrearMarco();
    void Promocionar(CJugador& j);
    void Entrenar(CJugador& j, CBotonOpcion& boton);

    CCompeticion* m_pCompeticion = nullptr;
    const CBusquedaJuveniles* m_pBusquedaInicial = nullptr;
    CFilaJuvenil m_aFilas[kFilasJuveniles];
    CBotonOpcion m_aAcciones[kFilasJuveniles];
    CFilaJugadorEncontrado m_aEncontrados[kFilasEncontrados];
    CScrollBarKlb m_ScrollJuveniles, m_ScrollEncontrados;
    CPanelBusquedaJuveniles m_Panel;
    CMarcoBusqueda m_Marco;
    CParVistaFilas m_Vista;
    CFichaJuvenil m_FichaOjeador, m_FichaEntrenador;
    CGFXStaticControl m_Capacidad, m_PlantillaJovenes;
    CGFXStaticControl m_aLeyendas[3];
    CBotonOpcion m_aMuestras[3];
    CCabeceraOficina m_CabeceraClub;
    CGFXSurface m_Linea2On, m_Linea2Off, m_Linea2Alfa[3];
    CGFXSurface m_Linea1[7];
    CGFXSurface m_Bot, m_BotAlfa;
    CGFXSurface m_FotoOjeador, m_FotoEntrenador, m_Recuadro;
};

