// The online game options editor's commands: the host of an online game sets the options the game
// server sends to every client (limits, times, length, how clients are told of events, the flags,
// two texts and the start time). No screen opens the editor; its commands fill the record and the
// texts its labels would show.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

#include "online/opcionesservidor.h"

class CEditorOpcionesOnline {
public:
    enum EModoInicio { kHoraFija = 0, kCuentaAtras = 1 };
    static constexpr uint32_t kAceptar = 152;
    static constexpr uint32_t kBarra = 155;
    static constexpr uint32_t kTimerHora = 151;
    static constexpr int kMaxDias = 365;
    static constexpr int kMaxHoras = 24;
    static constexpr int kMaxMinutos = 60;

    // The clock (seconds since 1970); the platform's unless a test gives its own.
    void PonerReloj(std::time_t (*reloj)()) { m_pReloj = reloj; }

    // A command of the editor: `rotulo` is the pressed button's caption, `marcado` a check box's
    // state. Gives 915 for the accept (the record then holds the name, the texts and the start
    // time), 0 otherwise.
    int Comando(uint32_t id, const char* rotulo = "", int marcado = 0);
    // The three text fields' contents before accepting.
    void PonerTextos(const char* nombre, const char* texto1, const char* texto2);
    // Scroll bar notifications 12..16 store the position and send the focus to the second text.
    void Desplazamiento(int notificacion, int posicion);

    const COpcionesServidor& Opciones() const { return m_Opciones; }
    // The value label of a group (0 players per game .. 5 communication form).
    const std::string& Etiqueta(int grupo) const { return m_asEtiquetas[grupo]; }
    const std::string& EtiquetaModo() const { return m_sModo; }
    const std::string& Campo(int i) const { return m_asCampos[i]; }
    bool InicioActivo() const { return m_bInicioActivo; }
    bool TextosActivos() const { return m_bTextosActivos; }
    bool TimerActivo() const { return m_bTimer; }
    int Modo() const { return m_nModo; }
    int Dias() const { return m_nDias; }
    int Horas() const { return m_nHoras; }
    int Minutos() const { return m_nMinutos; }
    std::time_t Hora() const { return m_nHora; }
    int PosicionBarra() const { return m_nPosicion; }
    bool FocoEnSegundoTexto() const { return m_bFocoTexto2; }

private:
    std::time_t Ahora() const;
    void PasoInicio(uint32_t id);
    void RefrescarCampos();
    void Marcar(int bandera, int marcado);

    COpcionesServidor m_Opciones;
    std::time_t (*m_pReloj)() = nullptr;
    std::string m_asEtiquetas[6];
    std::string m_sModo;
    std::string m_asCampos[3];
    std::string m_sNombre, m_sTexto1, m_sTexto2;
    bool m_bInicioActivo = false;
    bool m_bTextosActivos = false;
    bool m_bTimer = false;
    int m_nModo = kHoraFija;
    std::time_t m_nHora = 0;
    int m_nDias = 0, m_nHoras = 0, m_nMinutos = 0;
    int m_nPosicion = 0;
    bool m_bFocoTexto2 = false;
};
