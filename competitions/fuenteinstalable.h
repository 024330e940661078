// A data source the competitions read through and a test may replace on its own thread: the one
// installed there, else the program's default.
#pragma once

template <class Fuente>
class CFuenteInstalable {
public:
    explicit CFuenteInstalable(Fuente& defecto) : m_Defecto(defecto) {}

    Fuente& Actual() const { return m_pInstalada ? *m_pInstalada : m_Defecto; }
    // Installs `fuente` on this thread (null: the default again) and answers the one it replaces.
    Fuente* Instalar(Fuente* fuente)
    {
        Fuente* anterior = m_pInstalada;
        m_pInstalada = fuente;
        return anterior;
    }

private:
    Fuente& m_Defecto;
    static thread_local Fuente* m_pInstalada;
};

template <class Fuente>
thread_local Fuente* CFuenteInstalable<Fuente>::m_pInstalada = nullptr;
