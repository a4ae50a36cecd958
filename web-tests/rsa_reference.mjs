// SPDX-License-Identifier: GPL-3.0-or-later
// The walk-through's values worked out apart from the program, so that a test
// can check every list the page shows.

// The decimal alphabet: a to z 10 to 35, A to Z 36 to 61, digits 62 to 71, then these from 72 on.
const others = ' .,:;?&"-/$%=()!+ÄÖÜäöü';
const codeOf = symbol => {
  if (/[a-z]/.test(symbol)) return 10 + symbol.charCodeAt(0) - 'a'.charCodeAt(0);
  if (/[A-Z]/.test(symbol)) return 36 + symbol.charCodeAt(0) - 'A'.charCodeAt(0);
  if (/[0-9]/.test(symbol)) return 62 + Number(symbol);
  const at = others.indexOf(symbol);
  if (at < 0) throw new Error(`"${symbol}" is not in the alphabet`);
  return 72 + at;
};

const modPower = (base, exponent, modulus) => {
  let result = 1n;
  for (let b = BigInt(base) % BigInt(modulus), e = BigInt(exponent); e > 0n; e >>= 1n, b = b * b % BigInt(modulus))
    if (e & 1n) result = result * b % BigInt(modulus);
  return Number(result);
};

// A list of values as the page shows it: a blank before each.
export const listText = values => values.map(value => ` ${value}`).join('');

// What each list shows for a text of the alphabet, sent with the key and decrypted with `d`.
export function expectedLists(text, { n, E }, d) {
  const blocks = [...text].map(codeOf);
  const cipher = blocks.map(block => modPower(block, E, n));
  return {
    lblCode: blocks.join(''),
    lblBlock: listText(blocks),
    lblCiffre: listText(cipher),
    stx_Blocke: listText(cipher),
    lblDechiffre: listText(cipher.map(block => modPower(block, d, n))),
  };
}
