// The engine's exception type: a code and a text. Screen results and flow codes
// travel as its code; a failed allocation throws -65534 with an empty text.
#pragma once
#include <new>
#include <string>
#include <utility>

class CGFXException {
public:
    static constexpr int kSinMemoria = -65534;  // code of a failed allocation

    CGFXException(int code = 0, const char* text = "") : m_nCodigo(code), m_sTexto(text ? text : "") {}
    CGFXException(const char* text, int code) : m_nCodigo(code), m_sTexto(text ? text : "") {}

    int GetCode() const { return m_nCodigo; }
    const char* GetText() const { return m_sTexto.c_str(); }

    // Throws the failed-allocation exception.
    [[noreturn]] static void SinMemoria() { throw CGFXException(kSinMemoria, ""); }

private:
    int m_nCodigo;
    std::string m_sTexto;
};

// A new T made from the arguments, owned by the caller; a failed allocation throws as
// CGFXException::SinMemoria.
template <class T, class... A>
T* NuevoObjeto(A&&... args)
{
    T* p = new (std::nothrow) T(std::forward<A>(args)...);
    if (!p)
        CGFXException::SinMemoria();
    return p;
}
