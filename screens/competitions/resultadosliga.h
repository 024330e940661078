// CPantallaResultadosLiga: the results page of a league whose season goes on after its matchdays (the
// Spanish divisions played in groups, the Serie C1, the English divisions). The league view is the
// matchday page (of the group shown); the view buttons in the bottom right corner hand the screen to
// the page of a later phase (promotion groups, play-offs) and back.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/jornadaliga.h"
#include "screens/mapamensajes.h"

// What the view buttons ask of the page that holds them.
class CPaginaConVistas {
public:
    // View 0 the league, 1 and 2 the later phases.
    virtual bool CambiarVista(int vista) = 0;
    virtual int Vista() const = 0;

protected:
    ~CPaginaConVistas() = default;
};

// A view button: a small dialog holding one button with its two looks. Its command switches its view
// on from the league view, and back.
class CBotonVista : public CGFXDialog {
public:
    static constexpr uint32_t kIdPrimero = 1, kIdSegundo = 2;
    GFXW_MAPA_MENSAJES();

    ~CBotonVista() override;
    // `imagen` names the button's pictures ("bot" or "bot03": the _off, _on and mask files).
    bool Crear(CGFXDialog* padre, const CPunto& pos, uint32_t id, CPaginaConVistas* pagina, const char* imagen);
    void Alternar(CRORIridow* control);
    CGFXButtonControl& Boton() { return m_boton; }
    // The button's text, in a narrower face where the usual one would run past the button.
    void PonerTexto(const char* texto);
    void Close() override;

private:
    CGFXButtonControl m_boton;
    CGFXSurface m_off, m_offMascara, m_on, m_onMascara;
    CPaginaConVistas* m_pPagina = nullptr;
    uint32_t m_nId = 0;
};

// A later phase of a member: its button's texts and the page it opens (null: none is built).
struct CFaseResultadosLiga {
    const char* const* textoLiga;
    const char* const* textoFase;
    CPaginaCompeticion* (*crear)(int32_t idLiga);
};

// How the league view steps: by numbered matchdays, or by the dates of the English divisions.
enum class EVistaResultadosLiga { kJornadas, kFechas };

struct CMiembroResultadosLiga {
    CMiembrosJornada jornada;
    EVistaResultadosLiga vista;
    const char* imagenBoton;
    bool ligaCreadora;  // the page keeps the league that made it (a group), whatever it is opened with
    int fases;
    CFaseResultadosLiga fase[2];
};

// The view buttons and the pages of the later phases of a results page: the page's league view is
// closed while a phase's page is open, and made again when the user comes back.
class CFasesResultadosLiga {
public:
    // What the phases ask of the page's league view.
    class CVistaLiga {
    public:
        virtual bool AbrirVistaLiga() = 0;
        virtual void CerrarVistaLiga() = 0;

    protected:
        ~CVistaLiga() = default;
    };

    explicit CFasesResultadosLiga(const CMiembroResultadosLiga& miembro) : m_miembro(miembro) {}
    ~CFasesResultadosLiga();

    // Makes the view buttons and shows the league view.
    bool Abrir(CGFXDialog* padre, CCompeticion* liga, uint16_t grupo, uint16_t equipo, CVistaLiga* vistaLiga,
               CPaginaConVistas* pagina);
    // A phase whose page has nothing to show leaves its view empty; a view the member does not have
    // changes nothing (false).
    bool CambiarVista(int vista);
    int Vista() const { return m_nVista; }
    CBotonVista& Boton(int i) { return m_aBotones[i & 1]; }
    CPaginaCompeticion* PaginaFase(int i) const { return m_apFases[i & 1]; }
    void Liberar();

private:
    CPaginaCompeticion* NuevaFase(int i) const;

    const CMiembroResultadosLiga& m_miembro;
    CGFXDialog* m_pPadre = nullptr;
    CCompeticion* m_pLiga = nullptr;
    CVistaLiga* m_pVistaLiga = nullptr;
    uint16_t m_nGrupoControles = 0;
    uint16_t m_nEquipo = 0;
    int m_nVista = 0;
    CBotonVista m_aBotones[2];
    CPaginaCompeticion* m_apFases[2] = {nullptr, nullptr};  // owned
};

// The results page of a league whose season goes on after its matchdays, by numbered matchdays (the
// Spanish divisions in groups, the Serie C1).
class CPantallaResultadosLiga : public CPaginaJornadaLiga,
                                public CPaginaConVistas,
                                private CFasesResultadosLiga::CVistaLiga {
public:
    static const CMiembroResultadosLiga kMiembros[6];
    static const CMiembroResultadosLiga* Miembro(int32_t idCompeticion);

    explicit CPantallaResultadosLiga(const CMiembroResultadosLiga& miembro);
    ~CPantallaResultadosLiga() override;

    // Makes the view buttons and shows the league view.
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    bool CambiarVista(int vista) override { return m_fases.CambiarVista(vista); }
    int Vista() const override { return m_fases.Vista(); }
    CBotonVista& Boton(int i) { return m_fases.Boton(i); }
    CPaginaCompeticion* PaginaFase(int i) const { return m_fases.PaginaFase(i); }
    // The league the page keeps from its maker (a member that keeps it).
    void PonerLigaCreadora(CCompeticion* liga) { m_pLigaCreadora = liga; }

    // The page maker: the group clamped into the league's groups; the English divisions' pages step
    // by dates.
    static CPaginaCompeticion* CrearPagina(CCompeticion& competicion, int grupo);
    static void Instalar();

private:
    bool AbrirVistaLiga() override;
    void CerrarVistaLiga() override { CPaginaJornadaLiga::CerrarVistaLiga(); }

    const CMiembroResultadosLiga& m_miembro;
    CGFXDialog* m_pPadre = nullptr;
    uint16_t m_nGrupoControles = 0;
    CCompeticion* m_pLigaCreadora = nullptr;
    CFasesResultadosLiga m_fases;
};

// The same page of the English divisions: the league view steps through the season's match dates.
class CPantallaResultadosIng : public CPaginaFechasLiga,
                               public CPaginaConVistas,
                               private CFasesResultadosLiga::CVistaLiga {
public:
    explicit CPantallaResultadosIng(const CMiembroResultadosLiga& miembro);
    ~CPantallaResultadosIng() override;

    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    bool CambiarVista(int vista) override { return m_fases.CambiarVista(vista); }
    int Vista() const override { return m_fases.Vista(); }
    CBotonVista& Boton(int i) { return m_fases.Boton(i); }
    CPaginaCompeticion* PaginaFase(int i) const { return m_fases.PaginaFase(i); }

private:
    bool AbrirVistaLiga() override;
    void CerrarVistaLiga() override { CerrarVistaFechas(); }

    CGFXDialog* m_pPadre = nullptr;
    uint16_t m_nGrupoControles = 0;
    CFasesResultadosLiga m_fases;
};
