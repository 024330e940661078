// The save window (912, opened from the hub) and the load window (913, from the start menu): the
// nine slots of saved games with the manager, club, season and date of each header. Saving only
// asks for the save, which the season loop writes when the day has ended; loading hands the chosen
// slot to the main routine. A slot whose file is refused says why and leaves everything as it was.
#pragma once
#include <cstdint>
#include <string>

#include "app/klbgfxdialog.h"
#include "club/partidaguardada.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/mapamensajes.h"

// The slot whose file was written last among those whose header reads well, or -1 when none
// does (CONTINUE of the start menu loads it).
int RanuraPartidaMasReciente();
// A message of the saved games with its OK button.
void AvisoPartida(const std::string& texto);
// The file of slot `ranura` as the user finds it in the game folder ("save/partida03.sav").
std::string RutaRanuraParaUsuario(int ranura);
// A slot as its row names it: AUTO for the weekly save's slot 0, else its number.
std::string NombreRanura(int ranura);
// What a refused or failed game says, for slot `ranura` with its file (empty for kPartidaBien).
std::string TextoResultadoPartida(EResultadoPartida resultado, int ranura);

// One slot as the windows show it: its header and the outcome of the header's checks.
struct CRanuraPartida {
    EResultadoPartida m_eEstado = kPartidaNoExiste;
    CCabeceraPartida m_Cabecera;
};

// A slot's row: the slot number, then manager, club, season and date, or "(empty)".
class CFilaPartida : public CGFXButtonControl {
public:
    void Poner(int ranura, const CRanuraPartida& r);
    // The row's texts as drawn: slot, manager, club, season, date.
    const std::string& Texto(int columna) const { return m_aTextos[columna]; }
    void PaintWindow(CGFXDrawContext& dc) override;

    static constexpr int kNumColumnas = 5;

private:
    std::string m_aTextos[kNumColumnas];
    bool m_bRechazada = false;
};

class KLBWinPartidas : public CKlbGFXDialog {
public:
    static constexpr uint32_t kIdFila = 100;  // rows 100..108, slot i at 100 + i

    explicit KLBWinPartidas(bool grabar) : m_bGrabar(grabar) {}
    ~KLBWinPartidas() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // Re-reads every slot's header and redraws the rows.
    void LeerRanuras();
    // A row's click: save asks before writing over a slot and asks for the save; load checks the
    // slot's file and ends with 915 and the slot as the screen's data.
    void PulsarFila(CRORIridow* control);
    void Elegir(int ranura);
    // The exit to the start menu: the save window asks as any screen of a game does; the load
    // window, opened where no game runs, goes back to the start menu at once.
    void SalirAlMenu(CRORIridow* control);

    bool Grabar() const { return m_bGrabar; }
    CFilaPartida& Fila(int i) { return m_aFilas[i]; }
    const CRanuraPartida& Ranura(int i) const { return m_aRanuras[i]; }

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    bool m_bGrabar;
    CRanuraPartida m_aRanuras[kNumRanurasPartida];
    CFilaPartida m_aFilas[kNumRanurasPartida];
};

CKlbGFXDialog* CrearPantallaGrabarPartida();
CKlbGFXDialog* CrearPantallaCargarPartida();
// Puts both windows into the screen factory.
void InstalarVentanasPartidas();
