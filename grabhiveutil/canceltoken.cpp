/*
 * Sets and tests a token's time bound: a bound of zero or less leaves the deadline at
 * time_point::max(), which hasExpired() reads as none.
 */
#include "canceltoken.h"

std::shared_ptr<CancelToken> CancelToken::create(Clock::duration bound)
{
    auto token = std::make_shared<CancelToken>();
    if (bound > Clock::duration::zero())
        token->m_deadline = Clock::now() + bound;
    return token;
}

bool CancelToken::hasExpired() const
{
    return m_deadline != Clock::time_point::max() && Clock::now() >= m_deadline;
}
