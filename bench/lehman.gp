\\ Lehman's method on a prime n, counted with integer square roots, for bench/cost's price of its steps.
\\ lehman_row(n, instructions): "1, r, A, instructions", r = floor(n^(1/3)) and A the values of a that the
\\ method visits: for every multiplier i <= r + 1, the a from ceil(sqrt(4in)) while a^2 - 4in <= (r + 2)^2.
lehman_row(n, instructions) = {
  my(r = sqrtnint(n, 3), limit = (r + 2)^2, count = 0);
  for (i = 1, r + 1,
    my(low = sqrtint(4 * i * n - 1) + 1, high = sqrtint(4 * i * n + limit));
    if (high >= low, count += high - low + 1));
  Str(1, ", ", r, ", ", count, ", ", instructions)
};
\\ The least-squares fit of instructions = c0 + cr r + ca A over the rows, and its worst residual, rounded up:
\\ "c0 cr ca residual".
lehman_fit(rows) = {
  my(D = Mat(rows), X = D[, 1..3], y = D[, 4], c = matsolve(X~ * X, X~ * y), worst = vecmax(abs(X * c - y)));
  Strprintf("%.3f %.3f %.3f %d", c[1], c[2], c[3], ceil(worst))
};
