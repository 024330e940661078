// The pre-season friendlies (937): the club's five pre-season dates, the summer tournaments it plays
// filling the first, and for every other date a friendly whose opponent and venue the user picks.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "core/fecha.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"
#include "screens/mapamensajes.h"

struct CDialogoPretemporada;

class CPantallaPretemporada : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 937;
    static constexpr int kHuecos = 5;
    static constexpr int32_t kIdPretemporada = 8000;
    static constexpr uint32_t kSinTorneo = 0xFFFF;
    static constexpr uint32_t kIdJugar = 1, kIdBorrar = 2, kIdEnCasa = 3, kIdFuera = 4;
    // The summer tournaments in the order they take the slots.
    static const int32_t kOrdenTorneos[12];

    ~CPantallaPretemporada() override;
    // Builds the screen for the club; false without the pre-season competition, when it has not five
    // dates, or when the screen cannot be created.
    bool MostrarPantallaPretemporada(CRORIridow* padre, uint16_t club);
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    // The clubs earlier managers engaged and the slot (0..4) of each engagement.
    void PonerReservados(const CLista<uint16_t>* clubes, const CLista<int32_t>* fechas);

    void OnJugar(CRORIridow* control);
    void OnBorrar(CRORIridow* control);
    void OnEnCasa(CRORIridow* control);
    void OnFuera(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;

    // The clubs a slot's opponent may not be: the own club and those engaged on that date, ascending.
    CLista<uint32_t> Excluidos(int hueco) const;
    // Tests put their own picker here; null: the world map.
    static uint32_t (*s_pElegirRival)(CPantallaPretemporada* pantalla, const CLista<uint32_t>& excluidos);

    uint16_t GetClub() const { return m_nClub; }
    int GetNumTorneos() const { return m_nTorneos; }
    int GetLibres() const { return kHuecos - m_nTorneos; }
    uint32_t GetTorneo(int k) const { return m_anTorneos[k]; }
    const CNXDate& GetFecha(int k) const { return m_aFechas[k]; }
    uint16_t GetRival(int k) const { return m_anRivales[k]; }
    uint16_t GetEstadio(int k) const { return m_anEstadios[k]; }
    CBotonImagen& BotonJugar(int k) { return m_aJugar[k]; }
    CBotonOpcion& BotonBorrar(int k) { return m_aBorrar[k]; }
    CBotonOpcion& BotonEnCasa(int k) { return m_aEnCasa[k]; }
    CBotonOpcion& BotonFuera(int k) { return m_aFuera[k]; }
    // Where a slot's trophy picture stands (empty without one).
    const CRectangulo& RectTrofeo(int k) const { return m_aRectTrofeo[k]; }

    GFXW_MAPA_MENSAJES();

private:
    int HuecoDe(CRORIridow* control) const;
    uint32_t ElegirEnMapa(const CLista<uint32_t>& excluidos);

    uint16_t m_nClub = 0;
    uint32_t m_anTorneos[kHuecos] = {};
    int m_nTorneos = 0;
    CNXDate m_aFechas[kHuecos];
    uint16_t m_anRivales[kHuecos] = {};
    uint16_t m_anEstadios[kHuecos] = {};
    CLista<uint16_t> m_aReservados;
    CLista<int32_t> m_aFechasReservadas;
    CGFXSurface m_aTrofeos[kHuecos];
    CRectangulo m_aRectTrofeo[kHuecos];
    CBotonImagen m_aJugar[kHuecos];
    CBotonOpcion m_aBorrar[kHuecos], m_aEnCasa[kHuecos], m_aFuera[kHuecos];
    CGFXSurface m_JugarOff, m_JugarOn, m_JugarAlfa, m_BotonOff, m_BotonOn, m_BotonOffAlfa, m_BotonOnAlfa;
};

// The pre-season competition's dialog: the screen over the main window for the dialog's club, run
// modally; the friendlies chosen go back into the dialog. Answers the screen's result (915 when it
// could not be built, so the season goes on without friendlies).
int MostrarDialogoPretemporada(CDialogoPretemporada& dialogo);

