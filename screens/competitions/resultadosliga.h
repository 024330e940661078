// CPantallaResultadosLiga: the results page of a Spanish division played in groups (second division B,
// third division). The league view is the matchday page of the group shown; the view buttons in the
// bottom right corner hand the screen to the page of a later phase (the promotion groups) and back.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/jornadaliga.h"

class CPantallaResultadosLiga;

// A view button: a small dialog holding one button with its two looks. Its command switches its view
// on from the league view, and back.
class CBotonVista : public CGFXDialog {
public:
    static constexpr uint32_t kIdPrimero = 1, kIdSegundo = 2;
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &gfxwMsgMap; }
    static const GFXW_MSGMAP gfxwMsgMap;

    ~CBotonVista() override;
    bool Crear(CGFXDialog* padre, const CPunto& pos, uint32_t id, CPantallaResultadosLiga* pagina);
    void Alternar(CRORIridow* control);
    CGFXButtonControl& Boton() { return m_boton; }
    void Close() override;

private:
    CGFXButtonControl m_boton;
    CGFXSurface m_off, m_offMascara, m_on, m_onMascara;
    CPantallaResultadosLiga* m_pPagina = nullptr;
    uint32_t m_nId = 0;
};

// A later phase of a member: its button's texts and the page it opens (null: none is built).
struct CFaseResultadosLiga {
    const char* const* textoLiga;
    const char* const* textoFase;
    CPaginaCompeticion* (*crear)();
};

struct CMiembroResultadosLiga {
    CMiembrosJornada jornada;
    int fases;
    CFaseResultadosLiga fase[2];
};

class CPantallaResultadosLiga : public CPaginaJornadaLiga {
public:
    static const CMiembroResultadosLiga kMiembros[2];
    static const CMiembroResultadosLiga* Miembro(int32_t idCompeticion);

    explicit CPantallaResultadosLiga(const CMiembroResultadosLiga& miembro);
    ~CPantallaResultadosLiga() override;

    // Makes the view buttons and shows the league view.
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    // View 0 the league, 1 and 2 the later phases. A phase whose page has nothing to show leaves its view
    // empty; a view the member does not have changes nothing (false).
    bool CambiarVista(int vista);
    int Vista() const { return m_nVista; }
    CBotonVista& Boton(int i) { return m_aBotones[i & 1]; }
    CPaginaCompeticion* PaginaFase(int i) const { return m_apFases[i & 1]; }

    // The page maker: the group clamped into the league's groups.
    static CPaginaCompeticion* CrearPagina(CCompeticion& competicion, int grupo);
    static void Instalar();

private:
    void LiberarFases();

    const CMiembroResultadosLiga& m_miembro;
    CGFXDialog* m_pPadre = nullptr;
    uint16_t m_nGrupoControles = 0;
    int m_nVista = 0;
    CBotonVista m_aBotones[2];
    CPaginaCompeticion* m_apFases[2] = {nullptr, nullptr};  // owned
};
