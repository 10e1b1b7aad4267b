#pragma once

#include <functional>
#include <utility>

// A process-wide function that tests may replace for a while, so that what would reach
// the operating system (a browser, a file dialog) can be read instead. Message thread only.
template <typename Signature> class QVSeam
{
public:
    using Function = std::function<Signature>;

    explicit QVSeam(Function defaultFunction) : current(std::move(defaultFunction)) {}

    template <typename... Arguments> void operator()(Arguments&&... arguments) const
    {
        current(std::forward<Arguments>(arguments)...);
    }

    // Replaces the function for the lifetime of the guard.
    class Scoped
    {
    public:
        Scoped(QVSeam& seamToReplace, Function replacement)
            : seam(seamToReplace), previous(std::exchange(seam.current, std::move(replacement)))
        {
        }
        ~Scoped() { seam.current = std::move(previous); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        QVSeam& seam;
        Function previous;
    };

private:
    Function current;
};
