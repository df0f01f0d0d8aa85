/*
 * Turns an errno value, an error_code or an exception into a Portuguese message in Windows-1252.
 * Each form narrows to the one before it: exceptionText takes the code out of the exception, the
 * error_code overload reduces it to a number where the category allows, and the int overload looks
 * that number up in kCauses. Whatever has no entry is still told by number, so a lookup does not
 * fail.
 */
#include "text/system_error_text.hpp"

#include <array>
#include <cerrno>
#include <future>
#include <new>
#include <string_view>

#include "text/encoding.hpp"

namespace qav94::text {

namespace {

// The text stays UTF-8 in the table and goes through ansi only when it is returned; handing it out
// directly would garble every accented letter in a Windows-1252 message.
struct Cause {
  int error;
  std::string_view text;  // UTF-8
};

// The errors a program that reads tables and writes files, prints and draws can meet; the rest
// are named by their number.
constexpr std::array<Cause, 46> kCauses{{
    {EPERM, "operação não permitida"},
    {ENOENT, "arquivo ou diretório inexistente"},
    {ESRCH, "processo inexistente"},
    {EINTR, "operação interrompida"},
    {EIO, "erro de entrada/saída no disco"},
    {ENXIO, "dispositivo ou endereço inexistente"},
    {E2BIG, "lista de argumentos longa demais"},
    {EBADF, "descritor de arquivo inválido"},
    {EAGAIN, "recurso temporariamente indisponível"},
    {ENOMEM, "não há memória suficiente"},
    {EACCES, "permissão negada"},
    {EFAULT, "endereço inválido"},
    {EBUSY, "dispositivo ou recurso ocupado"},
    {EEXIST, "o arquivo já existe"},
    {EXDEV, "o arquivo está em outro sistema de arquivos"},
    {ENODEV, "dispositivo inexistente"},
    {ENOTDIR, "o caminho não é um diretório"},
    {EISDIR, "já existe um diretório com esse nome"},
    {EINVAL, "argumento inválido"},
    {ENFILE, "arquivos abertos demais no sistema"},
    {EMFILE, "arquivos abertos demais"},
    {ETXTBSY, "o arquivo está em uso"},
    {EFBIG, "o arquivo excede o tamanho permitido"},
    {ENOSPC, "não há espaço livre no disco"},
    {ESPIPE, "o arquivo não permite posicionamento"},
    {EROFS, "o sistema de arquivos só permite leitura"},
    {EMLINK, "ligações demais"},
    {EPIPE, "a outra ponta foi fechada"},
    {EDEADLK, "a operação travaria o recurso"},
    {ENAMETOOLONG, "o nome é longo demais"},
    {ENOLCK, "não há travas disponíveis"},
    {ENOSYS, "função não implementada"},
    {ENOTEMPTY, "o diretório não está vazio"},
    {ELOOP, "ligações simbólicas demais no caminho"},
    {ENODATA, "não há dados disponíveis"},
    {ETIME, "o tempo se esgotou"},
    {ENOLINK, "a ligação foi cortada"},
    {EOVERFLOW, "valor grande demais para o tipo de dado"},
    {EILSEQ, "sequência de bytes inválida"},
    {EOPNOTSUPP, "operação não suportada"},
    {ENETDOWN, "a rede está fora do ar"},
    {ENETUNREACH, "a rede não pode ser alcançada"},
    {ETIMEDOUT, "o tempo de conexão se esgotou"},
    {ESTALE, "o arquivo remoto não está mais disponível"},
    {EDQUOT, "a cota de disco foi excedida"},
    {ECANCELED, "operação cancelada"},
}};

}  // namespace

// Scans the table in order. ENOENT gives "arquivo ou diretório inexistente"; a number without an
// entry, such as 9999 or 0, falls through to "erro do sistema número 9999" or "erro do sistema
// número 0".
std::string systemErrorText(int error) {
  for (const Cause& cause : kCauses) {
    if (cause.error == error) return ansi(cause.text);
  }
  return ansi("erro do sistema número ") + std::to_string(error);
}

std::string systemErrorText(const std::error_code& code) {
  if (code.category() == std::generic_category() || code.category() == std::system_category())
    return systemErrorText(code.value());
  // The same number means something else in another category, so it must not reach the errno
  // table; value 1 of the category "future" reads "erro future número 1".
  return ansi("erro ") + code.category().name() + ansi(" número ") + std::to_string(code.value());
}

std::string exceptionText(const std::exception& error) {
  const std::string lead = ansi("Falha do sistema: ");
  if (const auto* system = dynamic_cast<const std::system_error*>(&error))
    return lead + systemErrorText(system->code()) + ".";
  // future_error derives from logic_error, not from system_error, so the cast above does not catch
  // it although it too carries a code.
  if (const auto* future = dynamic_cast<const std::future_error*>(&error))
    return lead + systemErrorText(future->code()) + ".";
  // bad_alloc carries no code; ENOMEM stands in for it to reuse the table's phrase.
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return lead + systemErrorText(ENOMEM) + ".";
  return error.what();
}

}  // namespace qav94::text
