// Two dialogs of another way into a network game, kept as their commands and the buttons they
// fill: one chooses a connection kind and a session and shows its players, the other chooses among
// the program's online sessions. No screen of the program opens them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CNet;
class CPartidaOnline;

class CDialogoSesionRed {
public:
    static constexpr int kBotones = 8;
    static constexpr uint32_t kIdPrimeraConexion = 2000;   // 2000..2005
    static constexpr uint32_t kIdPrimeraSesion = 2006;     // 2006: create; 2007..2013: sessions
    static constexpr uint32_t kIdPrimerJugador = 2014;     // 2014..2021
    static constexpr int kSigue = -1;
    static constexpr int kCrear = 1;
    static constexpr int kUnirse = 2;
    static constexpr size_t kMaxNombreSesion = 260;

    struct SBoton {
        std::string m_sTexto;
        bool m_bActivo = false;
        int m_nX0 = 0, m_nY0 = 0, m_nX1 = 0, m_nY1 = 0;
        uint32_t m_nId = 0;
        uint32_t m_nColor = 0;  // 0xRRGGBB: sessions green, players red
    };

    // `red` and `guid` (16 bytes: where a joined session's GUID goes) are not owned.
    CDialogoSesionRed(CNet* red, uint8_t* guid) : m_pRed(red), m_pGuid(guid) {}
    // Through an online session's network object, into its GUID.
    explicit CDialogoSesionRed(CPartidaOnline& partida);

    // A command: the dialog's end value, or kSigue while it stays open.
    int Comando(uint32_t id);
    void OnConexion(int tipo);
    int OnSesion(uint32_t id);
    void ListarSesiones();
    void ListarJugadores();

    int Tipo() const { return m_nTipo; }
    const SBoton& BotonSesion(int i) const { return m_aSesiones[static_cast<size_t>(i)]; }
    const SBoton& BotonJugador(int i) const { return m_aJugadores[static_cast<size_t>(i)]; }
    bool SesionesListadas() const { return !m_aSesiones.empty(); }
    bool JugadoresListados() const { return !m_aJugadores.empty(); }

private:
    static void ColocarBotones(std::vector<SBoton>& botones, uint32_t primerId, int y0, uint32_t color);

    CNet* m_pRed;
    uint8_t* m_pGuid;
    int m_nTipo = -1;
    bool m_bJugadoresListados = false;
    std::vector<SBoton> m_aSesiones;
    std::vector<SBoton> m_aJugadores;
};

class CDialogoElegirSesion {
public:
    static constexpr int kSigue = -1;

    // The clock (milliseconds) is the platform's unless a test gives its own.
    void PonerReloj(uint32_t (*reloj)()) { m_pReloj = reloj; }
    // Commands 1 (close), 2 and 4 end the dialog with their id; 3 chooses the session of the index
    // the sending control holds: a valid index of the program's online sessions becomes the current
    // one, anything else changes nothing; the dialog ends with 3 either way.
    int Comando(uint32_t id, int indice = -1);

    bool Cerrado() const { return m_bCerrado; }
    uint32_t MomentoEleccion() const { return m_nMomento; }
    // The dialog's three lists (emptied by a choice).
    std::vector<std::string> m_aListas[3];

private:
    uint32_t Ahora() const;

    bool m_bCerrado = false;
    uint32_t m_nMomento = 0;
    uint32_t (*m_pReloj)() = nullptr;
};
