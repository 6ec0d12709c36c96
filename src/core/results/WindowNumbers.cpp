/*
 * Hands out window numbers from one process-wide set under one mutex, so concurrent callers never
 * take the same number.
 */
#include "results/WindowNumbers.h"

#include <QMutex>
#include <QSet>

namespace results
{
namespace
{

QMutex& guard()
{
    static QMutex mutex;
    return mutex;
}

QSet<int>& numbersInUse()
{
    static QSet<int> numbers;
    return numbers;
}

} // namespace

int takeWindowNumber()
{
    const QMutexLocker lock(&guard());
    // Counts up from 1, so a freed number is reused first: with 1 and 3 in use the next is 2.
    int number = 1;
    while (numbersInUse().contains(number))
        ++number;
    numbersInUse().insert(number);
    return number;
}

void releaseWindowNumber(int number)
{
    const QMutexLocker lock(&guard());
    numbersInUse().remove(number);
}

} // namespace results
